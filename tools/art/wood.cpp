/*
 * Paints logs and planks in the same order: shade the shape, clip to it and draw the finish, then
 * stroke the outline inside the edge. The finish helpers share one frame: a centre, a unit vector
 * (ux, uy) along the piece, a unit vector (nx, ny) across it away from the light, and the length
 * and thickness that scale their details. drawPlank works this frame out from the corner points,
 * while drawLog fixes it as down and to the right. Several finishes draw past the edges on
 * purpose, so the caller's clip must be in place first.
 */
#include "wood.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

void plankPath(cairo_t* cr, const Plank& plank, double dx, double dy) {
  cairo_new_sub_path(cr);
  bool first = true;
  for (const OutlinePoint& p : plank) {
    if (first) cairo_move_to(cr, p.x + dx, p.y + dy);
    else cairo_line_to(cr, p.x + dx, p.y + dy);
    first = false;
  }
  cairo_close_path(cr);
}

// Round shading across a log: a dark edge, a light band a third of the way in, the base,
// and a darker far edge. (x0, y0) to (x1, y1) runs across the log.
void fillAcross(cairo_t* cr, Colour wood, double x0, double y0, double x1, double y1) {
  // The stops are opaque, so the wood's alpha is ignored. On a log 15 wide, the light band falls
  // 4.5 from the lit edge and the plain base colour at 9. The path is kept for the caller to clip
  // to or clear.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  const Colour a = darker(wood, 0.15), b = lighter(wood, 0.32), c = wood, d = darker(wood, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0.0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, b.r, b.g, b.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, d.r, d.g, d.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// The outline, kept inside the current path: the clip cuts off the stroke's outer half.
void strokeInside(cairo_t* cr, double width) {
  cairo_save(cr);
  // The clip must keep the path, because the stroke below still needs it. A width of 3 is stroked
  // at 6, and the 3 inside the edge remain visible; the restore then lifts the clip.
  cairo_clip_preserve(cr);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, 2 * width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
}

// Wavy grain lines along the direction (ux, uy), spread across (nx, ny), clipped by the
// caller to the wood.
void drawGrain(cairo_t* cr, double cx, double cy, double ux, double uy, double nx, double ny, double length,
               double thickness, Colour wood) {
  setColour(cr, withAlpha(darker(wood, 0.45), 0.55));
  cairo_set_line_width(cr, std::fmax(0.8, thickness * 0.07));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Offsets are shares of the thickness and spans are shares of the length, both measured from the
  // centre. At thickness 15 and length 80, the first line lies 3.3 towards the light and runs from
  // -33.6 to 8.
  const double offsets[] = {-0.22, 0.12, 0.3};
  const double spans[][2] = {{-0.42, 0.1}, {-0.2, 0.44}, {0.18, 0.4}};
  for (int i = 0; i < 3; ++i) {
    const double o = offsets[i] * thickness;
    const double a = spans[i][0] * length, b = spans[i][1] * length;
    const double wob = thickness * 0.06;
    cairo_move_to(cr, cx + ux * a + nx * o, cy + uy * a + ny * o);
    // The control points sit 40% and 70% of the way along, pushed to opposite sides, which bends
    // the line into a shallow S.
    cairo_curve_to(cr, cx + ux * (a * 0.6 + b * 0.4) + nx * (o + wob), cy + uy * (a * 0.6 + b * 0.4) + ny * (o + wob),
                   cx + ux * (a * 0.3 + b * 0.7) + nx * (o - wob), cy + uy * (a * 0.3 + b * 0.7) + ny * (o - wob),
                   cx + ux * b + nx * o, cy + uy * b + ny * o);
    cairo_stroke(cr);
  }
  // A knot, where the plank is long enough to show one.
  if (length > thickness * 3) {
    const double kx = cx + ux * length * 0.18 - nx * thickness * 0.05;
    const double ky = cy + uy * length * 0.18 - ny * thickness * 0.05;
    // The turned and squashed space applies only while the knot's path is built; its long axis
    // follows the grain. The last stroke emptied the path, so no line leads into the arc.
    cairo_save(cr);
    cairo_translate(cr, kx, ky);
    cairo_rotate(cr, std::atan2(uy, ux));
    cairo_scale(cr, thickness * 0.22, thickness * 0.13);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, withAlpha(darker(wood, 0.5), 0.7));
    cairo_fill(cr);
  }
}

// Rivets along a metal beam and a bright seam down its length.
void drawRivets(cairo_t* cr, double cx, double cy, double ux, double uy, double nx, double ny, double length,
                double thickness, Colour body) {
  // The seam lies on the lit side of the centre line and the rivets on the other, so they do not
  // sit on top of it.
  const double seam = -thickness * 0.12;
  cairo_move_to(cr, cx - ux * length / 2 + nx * seam, cy - uy * length / 2 + ny * seam);
  cairo_line_to(cr, cx + ux * length / 2 + nx * seam, cy + uy * length / 2 + ny * seam);
  setColour(cr, withAlpha(palette::white, 0.55));
  cairo_set_line_width(cr, std::fmax(0.8, thickness * 0.1));
  cairo_stroke(cr);
  const double r = std::fmax(0.9, thickness * 0.09);
  // The length is cut into equal slots with a rivet in the middle of each. At 175 by 16 that is
  // 175 / 41.6, so 4 rivets 43.75 apart; short beams still get two.
  const int count = std::max(2, static_cast<int>(length / (thickness * 2.6)));
  for (int i = 0; i < count; ++i) {
    const double t = (count == 1 ? 0 : -0.5 + (i + 0.5) / count) * length;
    const double x = cx + ux * t + nx * thickness * 0.14, y = cy + uy * t + ny * thickness * 0.14;
    circlePath(cr, x, y, r);
    setColour(cr, darker(body, 0.35));
    cairo_fill(cr);
    // The glint is offset up and left in the picture rather than along the beam, so the light
    // agrees at any angle.
    circlePath(cr, x - r * 0.3, y - r * 0.3, r * 0.45);
    setColour(cr, withAlpha(palette::white, 0.75));
    cairo_fill(cr);
  }
}

// Snow lying along the upper side of a log (the side -n), lumpy on its lower edge, and a
// few glints of frost on the wood.
void drawSnowAlong(cairo_t* cr, double cx, double cy, double ux, double uy, double nx, double ny, double length,
                   double thickness) {
  // The snow is a polygon whose far corners lie well outside the log, so only its lumpy lower edge
  // shows after clipping. At thickness 15 the edge is at -7.5 and the depth 5.4, so the corners
  // alternate between -2.1 and about -3.7 across.
  const double edge = -thickness / 2, depth = thickness * 0.36;
  const int lumps = std::max(3, static_cast<int>(length / (thickness * 0.9)));
  cairo_move_to(cr, cx - ux * length + nx * (edge - thickness), cy - uy * length + ny * (edge - thickness));
  for (int i = 0; i <= lumps; ++i) {
    const double t = -length / 2 + length * i / lumps;
    const double d = edge + depth * (i % 2 ? 0.7 : 1.0);
    cairo_line_to(cr, cx + ux * t + nx * d, cy + uy * t + ny * d);
  }
  cairo_line_to(cr, cx + ux * length + nx * (edge - thickness), cy + uy * length + ny * (edge - thickness));
  cairo_close_path(cr);
  setColour(cr, palette::white);
  cairo_fill_preserve(cr);
  setColour(cr, withAlpha(palette::cloudShade, 0.9));
  cairo_set_line_width(cr, std::fmax(0.8, thickness * 0.08));
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // These offsets are all positive, which places the glints on bare wood beyond the snow.
    const double t = (-0.3 + 0.3 * i) * length, o = thickness * (i % 2 ? 0.12 : 0.25);
    sparklePath(cr, cx + ux * t + nx * o, cy + uy * t + ny * o, thickness * 0.16);
    setColour(cr, withAlpha(palette::white, 0.8));
    cairo_fill(cr);
  }
}

// Streaks of white light across clear ice, and a few bubbles frozen in it.
void drawIceStreaks(cairo_t* cr, double cx, double cy, double ux, double uy, double nx, double ny, double length,
                    double thickness) {
  setColour(cr, withAlpha(palette::white, 0.7));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double spots[] = {-0.38, -0.1, 0.22, 0.4};
  for (int i = 0; i < 4; ++i) {
    const double t = spots[i] * length, half = thickness * 0.5;
    // Each streak crosses the full thickness while moving 0.6 of it along, so all slant alike.
    // Their round caps overshoot the edges and are clipped.
    cairo_move_to(cr, cx + ux * (t - half * 0.6) - nx * half, cy + uy * (t - half * 0.6) - ny * half);
    cairo_line_to(cr, cx + ux * (t + half * 0.6) + nx * half, cy + uy * (t + half * 0.6) + ny * half);
    cairo_set_line_width(cr, std::fmax(0.8, thickness * (i % 2 ? 0.1 : 0.18)));
    cairo_stroke(cr);
  }
  cairo_move_to(cr, cx - ux * length * 0.45 - nx * thickness * 0.22, cy - uy * length * 0.45 - ny * thickness * 0.22);
  cairo_line_to(cr, cx + ux * length * 0.45 - nx * thickness * 0.22, cy + uy * length * 0.45 - ny * thickness * 0.22);
  setColour(cr, withAlpha(palette::white, 0.5));
  cairo_set_line_width(cr, std::fmax(0.8, thickness * 0.08));
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // From first to last the bubbles grow from 0.06 to 0.1 of the thickness and drift from the
    // shaded side to the lit one.
    const double t = (-0.25 + 0.27 * i) * length, o = thickness * (0.18 - 0.15 * i);
    circlePath(cr, cx + ux * t + nx * o, cy + uy * t + ny * o, thickness * (0.06 + 0.02 * i));
    setColour(cr, withAlpha(palette::white, 0.6));
    cairo_set_line_width(cr, std::fmax(0.5, thickness * 0.04));
    cairo_stroke(cr);
  }
}

// What is drawn along a log or plank, clipped by the caller to its outline.
void drawFinish(cairo_t* cr, double cx, double cy, double ux, double uy, double nx, double ny, double length,
                double thickness, const LogLook& look) {
  switch (look.finish) {
    case LogFinish::Grain: drawGrain(cr, cx, cy, ux, uy, nx, ny, length, thickness, look.body); break;
    case LogFinish::Metal: drawRivets(cr, cx, cy, ux, uy, nx, ny, length, thickness, look.body); break;
    case LogFinish::Frost:
      drawGrain(cr, cx, cy, ux, uy, nx, ny, length, thickness, look.body);
      // Snow goes on after the grain so that it covers the lines beneath it.
      drawSnowAlong(cr, cx, cy, ux, uy, nx, ny, length, thickness);
      break;
    case LogFinish::Ice: drawIceStreaks(cr, cx, cy, ux, uy, nx, ny, length, thickness); break;
    case LogFinish::Plain: break;
  }
}

}  // namespace

void drawPlank(cairo_t* cr, const Plank& plank, double dx, double dy, Colour wood) {
  drawPlank(cr, plank, dx, dy, LogLook{wood, LogFinish::Grain});
}

void drawPlank(cairo_t* cr, const Plank& plank, double dx, double dy, const LogLook& look) {
  const Colour wood = look.body;
  // The longest side gives the grain direction.
  double ux = 1, uy = 0, best = -1;
  // Sides wrap from the last corner to the first. Among equal sides the first wins, and at least
  // one side must have a length above zero for the direction to exist.
  for (size_t i = 0; i < plank.size(); ++i) {
    const OutlinePoint& a = plank[i];
    const OutlinePoint& b = plank[(i + 1) % plank.size()];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len > best) {
      best = len;
      ux = (b.x - a.x) / len;
      uy = (b.y - a.y) / len;
    }
  }
  double nx = -uy, ny = ux;
  // Whichever way the corners are wound, the normal ends up pointing down, or right for an upright
  // plank. A side running along (0, 1) first gives (-1, 0), which flips to (1, 0), the same frame
  // drawLog uses.
  if (ny < 0 || (ny == 0 && nx < 0)) {  // light from the upper side
    nx = -nx;
    ny = -ny;
  }
  double cx = 0, cy = 0;
  for (const OutlinePoint& p : plank) {
    cx += p.x;
    cy += p.y;
  }
  cx = cx / plank.size() + dx;
  cy = cy / plank.size() + dy;
  // Projecting the corners on both axes measures the plank at any tilt. A level plank of 60 by 20
  // gives -10 to 10 across and -30 to 30 along, so thickness 20 and length 60.
  double lo = 1e9, hi = -1e9, along0 = 1e9, along1 = -1e9;
  for (const OutlinePoint& p : plank) {
    const double rx = p.x + dx - cx, ry = p.y + dy - cy;
    lo = std::fmin(lo, rx * nx + ry * ny);
    hi = std::fmax(hi, rx * nx + ry * ny);
    along0 = std::fmin(along0, rx * ux + ry * uy);
    along1 = std::fmax(along1, rx * ux + ry * uy);
  }
  cairo_save(cr);
  plankPath(cr, plank, dx, dy);
  fillAcross(cr, wood, cx + nx * lo, cy + ny * lo, cx + nx * hi, cy + ny * hi);
  cairo_save(cr);
  cairo_clip(cr);
  // The mean of the corners need not be halfway along an uneven plank, so the centre is moved to
  // the middle of its extent before the finish is laid out.
  drawFinish(cr, cx + ux * (along0 + along1) / 2, cy + uy * (along0 + along1) / 2, ux, uy, nx, ny, along1 - along0,
             hi - lo, look);
  cairo_restore(cr);
  // Clipping used up the path, so it is built again. The outline comes last to cover the ends of
  // the finish.
  plankPath(cr, plank, dx, dy);
  strokeInside(cr, kOutline);
  cairo_restore(cr);
}

void strokePlankInside(cairo_t* cr, const Plank& plank, double dx, double dy) {
  cairo_save(cr);
  plankPath(cr, plank, dx, dy);
  strokeInside(cr, kOutline);
  cairo_restore(cr);
}

void drawNail(cairo_t* cr, double x, double y, double r) {
  circlePath(cr, x, y, r);
  fillTopLit(cr, palette::metal, y - r, y + r);
  setColour(cr, palette::navy);
  // This stroke is centred on the edge, unlike a plank's outline, so at r 4 its width of 1.8
  // reaches 0.9 beyond the radius.
  cairo_set_line_width(cr, std::fmax(0.8, r * 0.45));
  cairo_stroke(cr);
  circlePath(cr, x - r * 0.3, y - r * 0.3, r * 0.35);
  setColour(cr, withAlpha(palette::white, 0.7));
  cairo_fill(cr);
}

void drawLog(cairo_t* cr, double x, double y, double w, double h, LogMarking marking, const LogLook& look) {
  const double radius = std::fmin(w, h) * 0.3;
  const Colour wood = look.body;
  cairo_save(cr);
  roundedRectPath(cr, x, y, w, h, radius);
  fillAcross(cr, wood, x, y, x + w, y);
  cairo_save(cr);
  cairo_clip(cr);
  drawFinish(cr, x + w / 2, y + h / 2, 0, 1, 1, 0, h, w, look);
  // Coloured end caps for the logs the player handles.
  if (marking != LogMarking::None) {
    const Colour cap = marking == LogMarking::Turn ? palette::orange : palette::buttonBlue;
    // A 15 by 80 log gets caps of 12.8, from its height; at 16 by 175 the width limits them to
    // 14.4 instead of 28.
    const double capH = std::fmin(h * 0.16, w * 0.9);
    for (double cy : {y, y + h - capH}) {
      cairo_rectangle(cr, x, cy, w, capH);
      fillAcross(cr, cap, x, cy, x + w, cy);
      // fillAcross keeps its path, so without this the second cap would also repaint the first.
      // The clip still in force rounds the caps' outer corners.
      cairo_new_path(cr);
    }
  }
  cairo_restore(cr);
  const double cx = x + w / 2, cy = y + h / 2;
  if (marking == LogMarking::Turn) {
    // A white turning arrow in the middle, clockwise like the log's turn.
    const double r = w * 0.26;
    cairo_new_sub_path(cr);
    // The sweep runs from -171 to 81 degrees, clockwise because y grows downwards, and leaves a
    // gap at the lower left. The wide navy stroke under a narrower white one leaves a dark rim on
    // both sides.
    cairo_arc(cr, cx, cy, r, -M_PI * 0.95, M_PI * 0.45);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, palette::navy);
    cairo_set_line_width(cr, w * 0.2);
    cairo_stroke_preserve(cr);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, w * 0.1);
    cairo_stroke(cr);
    // The head is placed at the arc's end angle, so a change to that angle must be made here too.
    const double ex = cx + r * std::cos(M_PI * 0.45), ey = cy + r * std::sin(M_PI * 0.45);
    cairo_move_to(cr, ex - w * 0.2, ey - w * 0.12);
    cairo_line_to(cr, ex + w * 0.05, ey + w * 0.16);
    cairo_line_to(cr, ex + w * 0.12, ey - w * 0.2);
    cairo_close_path(cr);
    setColour(cr, palette::white);
    cairo_fill_preserve(cr);
    setColour(cr, palette::navy);
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
  } else if (marking == LogMarking::Slide) {
    // Three grip notches across the middle.
    for (int i = -1; i <= 1; ++i) {
      // On a log 15 wide the notches are 6.3 apart and the navy strokes 3.3 thick, which leaves 3
      // of wood between them.
      const double gy = cy + i * w * 0.42;
      cairo_move_to(cr, x + w * 0.28, gy);
      cairo_line_to(cr, x + w * 0.72, gy);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, palette::navy);
    cairo_set_line_width(cr, w * 0.22);
    cairo_stroke_preserve(cr);
    setColour(cr, lighter(palette::buttonBlue, 0.45));
    cairo_set_line_width(cr, w * 0.1);
    cairo_stroke(cr);
  }
  roundedRectPath(cr, x, y, w, h, radius);
  // Narrow logs get a thinner outline so the wood stays visible: 2.4 at width 15, reaching the
  // full 3 from 18.75 up.
  strokeInside(cr, std::fmin(kOutline, w * 0.16));
  cairo_restore(cr);
}

}  // namespace art
