#include "props.h"

#include <cmath>
#include <initializer_list>

namespace art {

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

void drawVossik(cairo_t* cr, double cx, double cy, double height, double degrees) {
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
  const Colour a = darker(palette::wood, 0.2), b = lighter(palette::wood, 0.3), c = darker(palette::wood, 0.3);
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
  setColour(cr, withAlpha(palette::woodDark, 0.7));
  cairo_set_line_width(cr, std::fmax(1.0, height * 0.02));
  cairo_stroke(cr);
  // Metal bands
  for (double y : {-h * 0.62, h * 0.55}) {
    cairo_rectangle(cr, -w * 1.2, y - height * 0.05, w * 2.4, height * 0.1);
    fillTopLit(cr, palette::metal, y - height * 0.05, y + height * 0.05);
    strokeOutline(cr, kOutline * 0.6);
    cairo_new_path(cr);
  }
  cairo_restore(cr);
  barrel();
  strokeOutline(cr);
  cairo_new_path(cr);
  // The mouth: a dark opening at the top end.
  ellipsePath(cr, 0, -h, w * 0.85, height * 0.1);
  paintFlatOutlined(cr, palette::woodDark);
  ellipsePath(cr, 0, -h + height * 0.015, w * 0.62, height * 0.062);
  setColour(cr, palette::navy);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace art
