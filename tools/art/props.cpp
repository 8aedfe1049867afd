#include "props.h"

#include <cmath>
#include <initializer_list>

namespace art {

namespace {

// Three glowing studs along a hoop at y, for a barrel of half-width w.
void drawHoopLights(cairo_t* cr, double y, double w, double height) {
  const double r = height * 0.028;
  for (int i = -1; i <= 1; ++i) {
    const double x = i * w * 0.55;
    radialGlowOf(cr, x, y, 0, r * 3, palette::skyMid, 0.7);
    circlePath(cr, x, y, r);
    setColour(cr, i == 0 ? palette::banana : lighter(palette::skyMid, 0.4));
    cairo_fill_preserve(cr);
    setColour(cr, palette::navy);
    cairo_set_line_width(cr, std::fmax(0.6, r * 0.5));
    cairo_stroke(cr);
  }
}

// Icicles hanging from the top hoop, whose lower edge is at y.
void drawIcicles(cairo_t* cr, double y, double w, double height) {
  const double xs[] = {-0.6, -0.15, 0.35, 0.7};
  const double lengths[] = {0.09, 0.13, 0.07, 0.1};
  for (int i = 0; i < 4; ++i) {
    const double x = xs[i] * w, len = lengths[i] * height, half = height * 0.022;
    cairo_move_to(cr, x - half, y - 0.5);
    cairo_line_to(cr, x + half, y - 0.5);
    cairo_line_to(cr, x, y + len);
    cairo_close_path(cr);
    setColour(cr, lighter(palette::skyMid, 0.55));
    cairo_fill_preserve(cr);
    setColour(cr, palette::navy);
    cairo_set_line_width(cr, std::fmax(0.6, height * 0.012));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

// Snow lying on the top hoop, whose upper edge is at y: a lumpy white ledge across the
// barrel (clipped to it by the caller).
void drawHoopSnow(cairo_t* cr, double y, double w, double height) {
  const double depth = height * 0.07;
  cairo_move_to(cr, -w * 1.3, y + height * 0.02);
  const int lumps = 6;
  for (int i = 0; i <= lumps; ++i) {
    const double x = -w * 1.3 + 2.6 * w * i / lumps;
    cairo_line_to(cr, x, y - depth * (i % 2 ? 0.75 : 1.0));
  }
  cairo_line_to(cr, w * 1.3, y + height * 0.02);
  cairo_close_path(cr);
  fillTopLit(cr, palette::white, y - depth, y);
  strokeOutline(cr, kOutline * 0.6);
  cairo_new_path(cr);
}

}  // namespace

void drawBanana(cairo_t* cr, double cx, double cy, double size, double degrees) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * M_PI / 180);
  const double L = size / 2;
  // Outer (lower) edge and inner (upper) edge of the crescent.
  cairo_move_to(cr, -L, -L * 0.3);
  cairo_curve_to(cr, -L * 0.7, L * 0.78, L * 0.7, L * 0.78, L, -L * 0.3);
  cairo_curve_to(cr, L * 0.55, L * 0.02, -L * 0.55, L * 0.02, -L, -L * 0.3);
  cairo_close_path(cr);
  paintOutlined(cr, palette::banana, -L * 0.2, L * 0.55);
  // A ridge along the fruit.
  cairo_move_to(cr, -L * 0.72, -L * 0.02);
  cairo_curve_to(cr, -L * 0.35, L * 0.42, L * 0.35, L * 0.42, L * 0.72, -L * 0.02);
  setColour(cr, withAlpha(palette::bananaDeep, 0.9));
  cairo_set_line_width(cr, std::fmax(1.0, size * 0.03));
  cairo_stroke(cr);
  // Brown tips
  for (int side = -1; side <= 1; side += 2) {
    circlePath(cr, side * L, -L * 0.3, std::fmax(1.2, size * 0.045));
    paintFlatOutlined(cr, palette::woodDark);
  }
  cairo_restore(cr);
}

void drawVossik(cairo_t* cr, double cx, double cy, double height, double degrees, const VossikLook& look) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * M_PI / 180);
  const double h = height / 2, w = height * 0.36;
  // A bulging barrel: straight top and bottom, curved sides.
  auto barrel = [&] {
    cairo_move_to(cr, -w * 0.85, -h);
    cairo_line_to(cr, w * 0.85, -h);
    cairo_curve_to(cr, w * 1.12, -h * 0.4, w * 1.12, h * 0.4, w * 0.85, h);
    cairo_line_to(cr, -w * 0.85, h);
    cairo_curve_to(cr, -w * 1.12, h * 0.4, -w * 1.12, -h * 0.4, -w * 0.85, -h);
    cairo_close_path(cr);
  };
  barrel();
  // Light from the side facing up the screen; the barrel is round across its width.
  cairo_pattern_t* p = cairo_pattern_create_linear(-w, 0, w, 0);
  const Colour a = darker(look.body, 0.2), b = lighter(look.body, 0.3), c = darker(look.body, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0.0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 0.35, b.r, b.g, b.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
  // Staves
  cairo_save(cr);
  barrel();
  cairo_clip(cr);
  for (int i = -2; i <= 2; ++i) {
    const double x = i * w * 0.38;
    cairo_move_to(cr, x, -h);
    cairo_curve_to(cr, x * 1.25, -h * 0.4, x * 1.25, h * 0.4, x, h);
  }
  setColour(cr, withAlpha(look.seams, 0.7));
  cairo_set_line_width(cr, std::fmax(1.0, height * 0.02));
  cairo_stroke(cr);
  // Metal bands
  for (double y : {-h * 0.62, h * 0.55}) {
    cairo_rectangle(cr, -w * 1.2, y - height * 0.05, w * 2.4, height * 0.1);
    fillTopLit(cr, look.bands, y - height * 0.05, y + height * 0.05);
    strokeOutline(cr, kOutline * 0.6);
    cairo_new_path(cr);
    if (look.trim == VossikLook::Trim::Lights) drawHoopLights(cr, y, w, height);
    if (look.trim == VossikLook::Trim::Snow && y < 0) drawHoopSnow(cr, y - height * 0.05, w, height);
  }
  cairo_restore(cr);
  barrel();
  strokeOutline(cr);
  cairo_new_path(cr);
  // The mouth: a dark opening at the top end.
  if (look.trim == VossikLook::Trim::Snow) drawIcicles(cr, -h * 0.62 + height * 0.05, w, height);
  ellipsePath(cr, 0, -h, w * 0.85, height * 0.1);
  paintFlatOutlined(cr, look.rim);
  ellipsePath(cr, 0, -h + height * 0.015, w * 0.62, height * 0.062);
  setColour(cr, palette::navy);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace art
