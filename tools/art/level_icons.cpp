/*
 * Builds small pictures from cairo paths whose measures are fractions of one size, so they scale
 * as a whole. The icons append their shapes to the current path and paint them in white through
 * shared helpers, so they need an empty path at the start. The hand and the tap marks choose their
 * own colours and restore the context afterwards.
 */
#include "level_icons.h"

#include <cmath>

#include "icons.h"

namespace art {

void drawPauseIcon(cairo_t* cr, double cx, double cy, double s) {
  const double w = s * 0.2, h = s * 0.6, gap = s * 0.14;
  roundedRectPath(cr, cx - gap / 2 - w, cy - h / 2, w, h, w * 0.3);
  roundedRectPath(cr, cx + gap / 2, cy - h / 2, w, h, w * 0.3);
  fillIcon(cr, s);
}

void drawRetryIcon(cairo_t* cr, double cx, double cy, double s) {
  const double r = s * 0.29, lw = s * 0.14;
  // Cairo's angles grow clockwise on the picture: from -68.4 degrees the arc sweeps 279 to 210.6,
  // leaving the gap at the top.
  const double start = -M_PI * 0.38, end = start + M_PI * 1.55;
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, start, end);
  strokeIcon(cr, s, lw);
  // The arrow head carries the turn on, clockwise.
  const double ex = cx + r * std::cos(end), ey = cy + r * std::sin(end);
  // The derivative of (cos, sin), a unit vector.
  const double tx = -std::sin(end), ty = std::cos(end);  // along the turn
  const double rx = std::cos(end), ry = std::sin(end);   // outward
  // At s 100 the tip lies 22 past the arc's end and the base 4 before it, so head and stroke
  // overlap.
  const double head = s * 0.2;
  cairo_move_to(cr, ex + tx * head * 1.1, ey + ty * head * 1.1);
  cairo_line_to(cr, ex + rx * head - tx * head * 0.2, ey + ry * head - ty * head * 0.2);
  cairo_line_to(cr, ex - rx * head - tx * head * 0.2, ey - ry * head - ty * head * 0.2);
  cairo_close_path(cr);
  fillIcon(cr, s);
}

void drawMenuIcon(cairo_t* cr, double cx, double cy, double s) {
  // Two tiles and the gap span 0.63 s, centred on (cx, cy).
  const double t = s * 0.27, gap = s * 0.09;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col)
      roundedRectPath(cr, cx - gap / 2 - t + col * (t + gap), cy - gap / 2 - t + row * (t + gap), t, t, t * 0.25);
  fillIcon(cr, s);
}

void drawNextIcon(cairo_t* cr, double cx, double cy, double s) {
  const double h = s * 0.6, w = s * 0.42;
  // Triangle and bar together reach from -0.3 s to 0.3 s.
  const double x0 = cx - s * 0.3;
  cairo_move_to(cr, x0, cy - h / 2);
  cairo_line_to(cr, x0 + w, cy);
  cairo_line_to(cr, x0, cy + h / 2);
  cairo_close_path(cr);
  roundedRectPath(cr, x0 + w + s * 0.04, cy - h / 2, s * 0.14, h, s * 0.04);
  fillIcon(cr, s);
}

namespace {

// Only adds overlapping shapes to the path, with the fingertip at the origin and the hand below
// it; the caller paints them.
void handPath(cairo_t* cr, double u) {
  roundedRectPath(cr, -0.11 * u, 0, 0.22 * u, 0.58 * u, 0.11 * u);     // pointing finger
  roundedRectPath(cr, -0.17 * u, 0.36 * u, 0.5 * u, 0.44 * u, 0.15 * u);  // back of the hand
  for (int i = 0; i < 3; ++i) circlePath(cr, (0.08 + 0.095 * i) * u, 0.42 * u, 0.075 * u);  // curled fingers
  ellipsePath(cr, -0.19 * u, 0.56 * u, 0.08 * u, 0.14 * u);  // thumb
}

}  // namespace

void drawPointingHand(cairo_t* cr, double tipX, double tipY, double size, double degrees) {
  const double u = size, line = std::fmin(kOutline, size * 0.06);
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  // Turns about the fingertip, which stays put; 90 degrees points right.
  cairo_rotate(cr, degrees * M_PI / 180);
  // Sleeve
  roundedRectPath(cr, -0.16 * u, 0.74 * u, 0.48 * u, 0.2 * u, 0.05 * u);
  fillTopLit(cr, palette::buttonBlue, 0.74 * u, 0.94 * u);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  // Outline the hand as one shape, then fill it.
  handPath(cr, u);
  setColour(cr, palette::navy);
  // The fill below covers the inner half and the seams between the shapes, leaving `line` visible
  // outside.
  cairo_set_line_width(cr, 2 * line);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  handPath(cr, u);
  fillTopLit(cr, palette::furLight, 0, 0.8 * u);
  cairo_new_path(cr);
  // Creases between the curled fingers and the nail of the pointing one.
  for (int i = 0; i < 2; ++i) {
    // About midway between neighbouring finger circles, such as 0.08 and 0.175.
    const double x = (0.125 + 0.095 * i) * u;
    cairo_move_to(cr, x, 0.39 * u);
    cairo_line_to(cr, x, 0.5 * u);
  }
  setColour(cr, withAlpha(palette::navy, 0.6));
  cairo_set_line_width(cr, line * 0.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  ellipsePath(cr, 0, 0.08 * u, 0.06 * u, 0.05 * u);
  setColour(cr, withAlpha(palette::white, 0.7));
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawTapMarks(cairo_t* cr, double cx, double cy, double r, Colour c) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 5; ++i) {
    // Five rays fan over the top from 189 to 351 degrees, the middle one straight up.
    const double a = M_PI * (1.05 + 0.225 * i);
    cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_line_to(cr, cx + 1.6 * r * std::cos(a), cy + 1.6 * r * std::sin(a));
  }
  // cairo_stroke clears the path, so a copy is kept for the second pass.
  cairo_path_t* p = cairo_copy_path(cr);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, r * 0.32);
  cairo_stroke(cr);
  cairo_append_path(cr, p);
  setColour(cr, c);
  // Half the navy width: at r 10, 1.6 over 3.2 leaves a 0.8 edge on each side.
  cairo_set_line_width(cr, r * 0.16);
  cairo_stroke(cr);
  cairo_path_destroy(p);
  cairo_restore(cr);
}

}  // namespace art
