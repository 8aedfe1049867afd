/*
 * Paints the sky, clouds, hills and plants straight into a cairo context, back to front within
 * each picture, with y growing downward. Clouds, tree canopies and bushes are built from
 * overlapping lobes: the whole path is stroked at double width, then traced again and filled,
 * which hides the seams between lobes and leaves one outline's width outside. Hills are drawn from
 * the same ridge function that callers use to stand things on them.
 */
#include "scenery.h"

#include <cmath>

#include "props.h"

namespace art {

void paintSky(cairo_t* cr, double w, double h) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  const Colour a = palette::skyTop, b = palette::skyMid, c = palette::skyLow;
  cairo_pattern_add_color_stop_rgb(p, 0.0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, b.r, b.g, b.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, c.r, c.g, c.b);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so ours can be dropped at once.
  cairo_pattern_destroy(p);
  // Sun glow
  const Colour s = palette::sunGlow;
  // The glow ends in alpha 0, and cairo extends the last stop outward, so the second full-page
  // rectangle leaves the sky beyond 0.75 h unchanged.
  cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.86, h * 0.02, 0, w * 0.86, h * 0.02, h * 0.75);
  cairo_pattern_add_color_stop_rgba(g, 0.0, s.r, s.g, s.b, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 0.25, s.r, s.g, s.b, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1.0, s.r, s.g, s.b, 0.0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A few faint rays from the sun.
  cairo_save(cr);
  cairo_translate(cr, w * 0.86, h * 0.02);
  for (int i = 0; i < 7; ++i) {
    // The rays fan from about 94 degrees, just past straight down, to about 185, just past left,
    // in steps of 15.3 degrees. Each is a wedge 0.035 radians (2 degrees) wide.
    const double a = M_PI * (0.52 + i * 0.085);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, h * 1.2, a, a + 0.035);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawCloud(cairo_t* cr, double cx, double baseY, double w, double h) {
  // Puffs along the top and a rounded base: outline all, fill all, shade the underside.
  struct Puff {
    // Offsets from the base's centre and the radius, as fractions: x of w, y of h (negative is
    // up). The radius is scaled separately each way, so the second puff tops out at 0.56 + 0.4 =
    // 0.96 h above the base.
    double x, y, r;
  };
  const Puff puffs[] = {
      {-0.32, -0.34, 0.3}, {-0.06, -0.56, 0.4}, {0.24, -0.44, 0.34}, {0.4, -0.26, 0.24}, {-0.44, -0.2, 0.2}};
  auto path = [&] {
    for (const Puff& p : puffs) ellipsePath(cr, cx + p.x * w, baseY + p.y * h, p.r * w * 0.55, p.r * h);
    roundedRectPath(cr, cx - w * 0.5, baseY - h * 0.36, w, h * 0.36, h * 0.18);
  };
  path();
  setColour(cr, lighter(palette::skyTop, 0.45));
  cairo_set_line_width(cr, 2 * kOutline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  path();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, baseY - h, 0, baseY);
  const Colour s = palette::cloudShade;
  cairo_pattern_add_color_stop_rgb(p, 0.0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1.0, s.r, s.g, s.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Adds two sine waves of unrelated lengths so the crests don't look evenly repeated. The weights
// 0.6 and 0.4 sum to 1, which keeps the ridge within height of ridgeY. With w 480, bumps 3, phase
// 0 and height 20, x = 40 gives 0.6 * 1 + 0.4 * 0.45, about 0.78, so the ridge is 15.6 above
// ridgeY. w must not be 0.
double hillRidgeAt(const HillBand& band, double w, double x) {
  const double u = x / w;
  return band.ridgeY - band.height * (0.6 * std::sin(2 * M_PI * (band.bumps * u + band.phase)) +
                                      0.4 * std::sin(2 * M_PI * (band.bumps * 1.7 * u + band.phase * 2.3)));
}

void drawHills(cairo_t* cr, double w, const HillBand& band) {
  const int steps = 96;
  // The shape overshoots both sides and the bottom by 10, which keeps its side and bottom edges
  // out of sight when the band reaches the picture's borders.
  const double x0 = -10, x1 = w + 10;
  cairo_move_to(cr, x0, band.bottom + 10);
  for (int i = 0; i <= steps; ++i) {
    const double x = x0 + (x1 - x0) * i / steps;
    cairo_line_to(cr, x, hillRidgeAt(band, w, x));
  }
  cairo_line_to(cr, x1, band.bottom + 10);
  cairo_close_path(cr);
  const double top = band.ridgeY - band.height;
  fillTopLit(cr, band.colour, top, band.bottom);
  if (band.navyOutline) {
    strokeOutline(cr);
  } else {
    setColour(cr, darker(band.colour, 0.12));
    cairo_set_line_width(cr, kOutline);
    cairo_stroke_preserve(cr);
  }
  // The soft edge's stroke keeps the path, so it is cleared here; otherwise the next shape drawn
  // would include the hill.
  cairo_new_path(cr);
}

void drawRoundTree(cairo_t* cr, double x, double groundY, double height) {
  const double trunkW = height * 0.16, trunkH = height * 0.45;
  roundedRectPath(cr, x - trunkW / 2, groundY - trunkH, trunkW, trunkH + kOutline, trunkW * 0.3);
  paintOutlined(cr, palette::bark, groundY - trunkH, groundY);
  // The canopy's top is 0.62 + 1.25 * 0.3, just under 1 height above the ground. At the middle it
  // comes down to about 0.43 height, overlapping the trunk's top at 0.45 so that no gap shows.
  const double cy = groundY - height * 0.62, r = height * 0.3;
  auto canopy = [&] {
    circlePath(cr, x - r * 0.6, cy + r * 0.2, r * 0.75);
    circlePath(cr, x + r * 0.6, cy + r * 0.2, r * 0.75);
    circlePath(cr, x, cy - r * 0.35, r * 0.9);
  };
  canopy();
  strokeOutline(cr, 2 * kOutline);
  cairo_new_path(cr);
  canopy();
  fillTopLit(cr, palette::leaf, cy - r * 1.25, cy + r);
  cairo_new_path(cr);
  glossHighlight(cr, x - r * 0.25, cy - r * 0.7, r * 0.45, r * 0.25, 0.35);
}

// Height is measured to the crown, where the fronds meet; they arch about a quarter of height
// above that.
void drawPalmTree(cairo_t* cr, double x, double groundY, double height, double lean) {
  const double topX = x + lean, topY = groundY - height;
  // Trunk: a tapering curve, drawn as rings from foot to crown.
  const int rings = 9;
  // Runs from the crown down, so each lower ring overlaps the one above it. Squaring u bends the
  // trunk: halfway up, at u = 0.5, it has moved only a quarter of lean.
  for (int i = rings - 1; i >= 0; --i) {
    const double u = (i + 0.5) / rings;
    const double px = x + lean * u * u, py = groundY - height * u;
    const double rw = height * (0.075 - 0.025 * u), rh = height / rings * 0.7;
    ellipsePath(cr, px, py, rw, rh);
    paintOutlined(cr, i % 2 ? palette::wood : darker(palette::wood, 0.08), py - rh, py + rh);
  }
  // Bananas hang under the crown.
  drawBanana(cr, topX - height * 0.08, topY + height * 0.1, height * 0.2, 200);
  drawBanana(cr, topX + height * 0.06, topY + height * 0.12, height * 0.2, 160);
  // Fronds
  const double fr = height * 0.55;
  const double angles[] = {-170, -140, -105, -70, -35, -5};
  for (double deg : angles) {
    const double a = deg * M_PI / 180;
    // The tip is squashed vertically and lowered by 0.25 fr, while the middle is raised by 0.12
    // fr, so a frond arches and droops. At -5 degrees the tip ends about 0.19 fr below the crown
    // though the angle points slightly up.
    const double ex = topX + fr * std::cos(a), ey = topY + fr * std::sin(a) * 0.7 + fr * 0.25;
    const double mx = topX + fr * 0.55 * std::cos(a), my = topY + fr * 0.55 * std::sin(a) * 0.7 - fr * 0.12;
    // A vector across the frond, 0.14 fr long. Adding it on the way out and subtracting it on the
    // way back gives the leaf its width, narrowed to 0.3 of that near the tip.
    const double nx = -std::sin(a) * fr * 0.14, ny = std::cos(a) * fr * 0.14;
    cairo_move_to(cr, topX, topY);
    cairo_curve_to(cr, mx + nx, my + ny, ex + nx * 0.3, ey + ny * 0.3, ex, ey);
    cairo_curve_to(cr, ex - nx * 0.3, ey - ny * 0.3, mx - nx, my - ny, topX, topY);
    cairo_close_path(cr);
    paintOutlined(cr, deg < -90 ? palette::leafDark : palette::leaf, topY - fr * 0.4, topY + fr * 0.5);
  }
  // Painted last to cover the point where all the fronds meet.
  circlePath(cr, topX, topY, height * 0.06);
  paintOutlined(cr, palette::woodDark, topY - height * 0.06, topY + height * 0.06);
}

// The lobes dip up to 0.25 r below groundY, so the bush looks sunk into the ground; its top is
// 1.85 r, or about 0.56 width, above it.
void drawBush(cairo_t* cr, double x, double groundY, double width) {
  const double r = width * 0.3;
  auto bush = [&] {
    circlePath(cr, x - r * 0.9, groundY - r * 0.55, r * 0.8);
    circlePath(cr, x + r * 0.9, groundY - r * 0.55, r * 0.8);
    circlePath(cr, x, groundY - r * 0.85, r);
  };
  bush();
  strokeOutline(cr, 2 * kOutline);
  cairo_new_path(cr);
  bush();
  fillTopLit(cr, palette::leafLight, groundY - r * 1.85, groundY);
  cairo_new_path(cr);
}

}  // namespace art
