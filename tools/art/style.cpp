/*
 * Mixes colours and wraps cairo calls into shapes and paint steps. The path functions append a
 * closed shape to the current path without painting, and the fill and stroke functions work on
 * whatever path is there. fillTopLit and strokeOutline keep the path so they can be chained; the
 * two outlined painters clear it. The gloss, shadow and glow drop any pending path first, so
 * earlier shapes must be painted before them.
 */
#include "style.h"

#include <cmath>

namespace art {

Colour lighter(Colour c, double amount) {
  // A channel moves by a share of its distance to 1: 0.2 by 0.35 gives 0.2 + 0.8 * 0.35 = 0.48.
  // Amounts are not clamped.
  return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Colour darker(Colour c, double amount) {
  return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}

Colour withAlpha(Colour c, double a) { return {c.r, c.g, c.b, a}; }

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void sparklePath(cairo_t* cr, double cx, double cy, double r, double waist) {
  // At a waist of 0.5 the inner corners would lie on the straight lines between the tips, giving a
  // plain diamond.
  const double k = r * waist;
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx + k, cy - k);
  cairo_line_to(cr, cx + r, cy);
  cairo_line_to(cr, cx + k, cy + k);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx - k, cy + k);
  cairo_line_to(cr, cx - r, cy);
  cairo_line_to(cr, cx - k, cy - k);
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  // Without a new sub-path, cairo would draw a line from an earlier shape's last point to the arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaling only while the path is built leaves a later stroke evenly wide. Neither radius may be
  // zero, as cairo cannot invert such a scale.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Capped at half the shorter side so the corner arcs cannot overlap: a 15 by 80 box allows at
  // most 7.5.
  const double r = std::fmin(radius, std::fmin(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void fillTopLit(cairo_t* cr, Colour base, double top, double bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  const Colour hi = lighter(base, 0.35);
  const Colour lo = darker(base, 0.12);
  cairo_pattern_add_color_stop_rgba(p, 0.0, hi.r, hi.g, hi.b, hi.a);
  cairo_pattern_add_color_stop_rgba(p, 0.5, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1.0, lo.r, lo.g, lo.b, lo.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can go.
  cairo_pattern_destroy(p);
}

void strokeOutline(cairo_t* cr, double width) {
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
}

void paintOutlined(cairo_t* cr, Colour base, double top, double bottom) {
  fillTopLit(cr, base, top, bottom);
  strokeOutline(cr);
  cairo_new_path(cr);
}

void paintFlatOutlined(cairo_t* cr, Colour fill) {
  setColour(cr, fill);
  cairo_fill_preserve(cr);
  strokeOutline(cr);
  cairo_new_path(cr);
}

void glossHighlight(cairo_t* cr, double cx, double cy, double rx, double ry, double strength) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -1, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // A unit circle in the scaled space, so the fade becomes elliptical along with the shape.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  const Colour n = palette::navy;
  cairo_pattern_add_color_stop_rgba(p, 0, n.r, n.g, n.b, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, n.r, n.g, n.b, 0.0);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void radialGlowOf(cairo_t* cr, double cx, double cy, double r0, double r1, Colour c, double alpha, double middle,
                  double middleAt) {
  // With r0 8, r1 90 and middleAt 0.25, the middle stop falls at 8 + 82 * 0.25 = 28.5. Inside r0
  // the first stop's colour simply continues.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, middleAt, c.r, c.g, c.b, alpha * middle);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r1, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace art
