/*
 * Dresses the pimlet by painting cairo layers around drawPimlet, placed by fractions of the body
 * radius r. Space needs a layer on each side of the body, the collar first and the glass last,
 * while the winter clothes all go on top. The layers share only the context and cx, cy and r, so a
 * caller that paints them itself must pass the values it gave the body.
 */
#include "pimlet_outfits.h"

#include <cmath>
#include <initializer_list>

namespace art {

namespace {
const Colour kGlass = lighter(palette::skyMid, 0.5);
constexpr Colour kHat = palette::buttonRed;
constexpr Colour kScarf = palette::buttonBlue;
}  // namespace

void drawSpacePimlet(cairo_t* cr, double cx, double cy, double r, const PimletLook& look) {
  dressForSpaceBehind(cr, cx, cy, r);
  drawPimlet(cr, cx, cy, r, look);
  dressForSpaceOver(cr, cx, cy, r);
}

void drawWinterPimlet(cairo_t* cr, double cx, double cy, double r, const PimletLook& look) {
  drawPimlet(cr, cx, cy, r, look);
  dressForWinterOver(cr, cx, cy, r);
}

void dressForSpaceBehind(cairo_t* cr, double cx, double cy, double r) {
  // The collar ring sits under the body's lower edge.
  ellipsePath(cr, cx, cy + r * 0.95, r * 0.95, r * 0.28);
  paintOutlined(cr, palette::metal, cy + r * 0.7, cy + r * 1.2);
}

void dressForSpaceOver(cairo_t* cr, double cx, double cy, double r) {
  // With its centre raised by 0.05 r, the glass runs from 1.47 r above cy to 1.37 r below. The
  // antenna's light reaches higher: 1.08 R + 0.12 r is about 1.65 r above cy.
  const double R = r * 1.42;
  // The glass: a faint tint, a rim, and a bright curved shine on the upper left.
  circlePath(cr, cx, cy - r * 0.05, R);
  setColour(cr, withAlpha(kGlass, 0.22));
  cairo_fill_preserve(cr);
  strokeOutline(cr);
  cairo_new_path(cr);
  circlePath(cr, cx, cy - r * 0.05, R - kOutline * 1.2);
  setColour(cr, withAlpha(palette::white, 0.55));
  cairo_set_line_width(cr, std::fmax(1.0, r * 0.05));
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  // With y pointing down, angles grow clockwise: 1.08 pi to 1.42 pi is about 194 to 256 degrees,
  // between left (180) and up (270).
  cairo_arc(cr, cx, cy - r * 0.05, R * 0.78, M_PI * 1.08, M_PI * 1.42);
  setColour(cr, withAlpha(palette::white, 0.8));
  cairo_set_line_width(cr, std::fmax(1.5, r * 0.12));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  circlePath(cr, cx + R * 0.42, cy - R * 0.55, std::fmax(1.0, r * 0.07));
  setColour(cr, withAlpha(palette::white, 0.85));
  cairo_fill(cr);
  // A little antenna with a light on top.
  cairo_move_to(cr, cx + R * 0.55, cy - R * 0.78);
  cairo_line_to(cr, cx + R * 0.75, cy - R * 1.08);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, std::fmax(1.2, r * 0.07));
  cairo_stroke(cr);
  circlePath(cr, cx + R * 0.75, cy - R * 1.08, r * 0.12);
  paintOutlined(cr, palette::coral, cy - R * 1.08 - r * 0.12, cy - R * 1.08 + r * 0.12);
}

void dressForWinterOver(cairo_t* cr, double cx, double cy, double r) {
  // Scarf: a band round the lower face with a hanging end.
  cairo_move_to(cr, cx - r * 0.82, cy + r * 0.55);
  cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.82, cx + r * 0.3, cy + r * 0.82, cx + r * 0.82, cy + r * 0.55);
  cairo_line_to(cr, cx + r * 0.78, cy + r * 0.8);
  cairo_curve_to(cr, cx + r * 0.3, cy + r * 1.05, cx - r * 0.3, cy + r * 1.05, cx - r * 0.78, cy + r * 0.8);
  cairo_close_path(cr);
  paintOutlined(cr, kScarf, cy + r * 0.55, cy + r * 1.05);
  roundedRectPath(cr, cx + r * 0.28, cy + r * 0.78, r * 0.3, r * 0.6, r * 0.1);
  paintOutlined(cr, kScarf, cy + r * 0.78, cy + r * 1.38);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, cx + r * 0.3, cy + r * (1.05 + i * 0.16));
    cairo_line_to(cr, cx + r * 0.56, cy + r * (1.05 + i * 0.16));
  }
  setColour(cr, palette::white);
  cairo_set_line_width(cr, std::fmax(1.0, r * 0.06));
  cairo_stroke(cr);
  // Hat: a dome over the crown with a white brim, two stripes and a bobble.
  auto dome = [&] {
    cairo_move_to(cr, cx - r * 0.86, cy - r * 0.52);
    // The curve peaks at a quarter of its end height plus three quarters of its control height:
    // 0.25 * 0.52 + 0.75 * 1.52 = 1.27, where the hat's shading starts.
    cairo_curve_to(cr, cx - r * 0.86, cy - r * 1.52, cx + r * 0.86, cy - r * 1.52, cx + r * 0.86, cy - r * 0.52);
    cairo_close_path(cr);
  };
  dome();
  paintOutlined(cr, kHat, cy - r * 1.27, cy - r * 0.52);
  // The stripes are cut wider than the hat and clipped to the dome; the restore lifts the clip
  // again before the brim and bobble.
  cairo_save(cr);
  dome();
  cairo_clip(cr);
  for (double k : {-1.05, -0.85}) {
    cairo_rectangle(cr, cx - r, cy + k * r, 2 * r, r * 0.1);
  }
  setColour(cr, palette::white);
  cairo_fill(cr);
  cairo_restore(cr);
  // Clipping used up the path and the stripes covered part of the outline, so the dome is traced
  // and outlined once more.
  dome();
  strokeOutline(cr);
  cairo_new_path(cr);
  // The brim spans 0.72 r to 0.44 r above cy and so hides the dome's flat lower edge at 0.52 r.
  roundedRectPath(cr, cx - r * 0.95, cy - r * 0.72, r * 1.9, r * 0.28, r * 0.14);
  paintOutlined(cr, palette::white, cy - r * 0.72, cy - r * 0.44);
  circlePath(cr, cx, cy - r * 1.32, r * 0.2);
  paintOutlined(cr, palette::white, cy - r * 1.52, cy - r * 1.12);
}

}  // namespace art
