/*
 * Paints the space and winter scenery straight onto the caller's cairo context, building every
 * object from gradients, glows and layered paths. Each object goes down back to front, so later
 * shapes hide the joints of earlier ones. Scattered things take their places from a Scatter seeded
 * inside the call, which makes the order and number of range() calls part of the picture: one draw
 * more or less moves everything after it. Transforms and clips are undone before a painter
 * returns, but the source colour and line settings are left changed.
 */
#include "world_scenery.h"

#include <cmath>
#include <utility>

namespace art {

namespace {

// Outer space: the navy ink and the purple deepened into a night sky.
const Colour kSpaceTop = darker(palette::navy, 0.45);
const Colour kSpaceMid = darker(palette::buttonPurple, 0.58);
const Colour kSpaceLow = darker(palette::buttonPurple, 0.4);
const Colour kNebulaPink = lighter(palette::coral, 0.1);
const Colour kNebulaTeal = palette::skyMid;
const Colour kStarLight = palette::sunGlow;
// Winter: the sky paled, cloud shade for snow in shadow, the dark leaf for firs.
const Colour kFrostTop = lighter(palette::skyTop, 0.25);
const Colour kFrostMid = lighter(palette::skyMid, 0.35);
const Colour kFrostLow = lighter(palette::skyLow, 0.5);
const Colour kSnow = palette::white;
const Colour kSnowHill = lighter(palette::cloudShade, 0.4);
const Colour kSnowShade = palette::cloudShade;
const Colour kFir = darker(palette::leafDark, 0.05);
const Colour kFirDark = darker(palette::leafDark, 0.35);
const Colour kFarRock = lighter(palette::metal, 0.5);
const Colour kNearRock = lighter(palette::metal, 0.32);

// The alpha falls in two steps and reaches zero at the rim, so the glow has no visible edge: a
// strength of 0.32 is down to 0.112 at 55% of r. The arc is added to whatever path is current, so
// callers must arrive with an empty one or a stray line joins in.
void radialGlow(cairo_t* cr, double cx, double cy, double r, Colour c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, alpha * 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Fills the rectangle opaquely, so it has to come before anything else in a scene. The middle
// colour sits at 0.55 of the height, a little below the centre.
void verticalGradient(cairo_t* cr, double w, double h, Colour top, Colour mid, Colour low) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0.0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, low.r, low.g, low.b);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

double Scatter::range(double lo, double hi) {
  // The 32-bit state wraps on overflow, which the generator relies on. The low 8 bits, the least
  // random in this kind of generator, are dropped and the other 24 divided by 2^24, so hi is not
  // reached. A state of 0x80000000 gives 8388608 / 16777216 = 0.5, and range(10, 50) then returns
  // 30.
  state_ = state_ * 1664525u + 1013904223u;
  return lo + (hi - lo) * ((state_ >> 8) / 16777216.0);
}

// ---- world 2 ----

void paintSpace(cairo_t* cr, double w, double h, std::uint32_t seed) {
  verticalGradient(cr, w, h, kSpaceTop, kSpaceMid, kSpaceLow);
  // Radii follow h alone, so the glows stay round in a wide picture. They also reach past the w x
  // h area (the third ends at 1.35 h), so a caller painting into a smaller window needs its own
  // clip.
  radialGlow(cr, w * 0.22, h * 0.7, h * 0.55, kNebulaPink, 0.32);
  radialGlow(cr, w * 0.7, h * 0.3, h * 0.5, kNebulaTeal, 0.18);
  radialGlow(cr, w * 0.45, h * 0.95, h * 0.4, lighter(palette::buttonPurple, 0.2), 0.25);
  // One star for every 900 square units keeps the density equal at any size: 480 x 320 gives 170.
  drawStarField(cr, 0, 0, w, h, static_cast<int>(w * h / 900), seed);
}

void drawStarField(cairo_t* cr, double x0, double y0, double x1, double y1, int count, std::uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    const double x = s.range(x0, x1), y = s.range(y0, y1);
    const double size = s.range(0, 1);
    // Drawn for the large stars too, although they don't use it: each star then takes exactly four
    // numbers, and changing the size threshold would not move the others.
    const double twinkle = s.range(0.45, 1.0);
    // About 7 stars in 100 pass this, some 12 of 170. The rest become dots with a radius from 0.5
    // to about 1.5.
    if (size > 0.93) {
      radialGlow(cr, x, y, 7, kStarLight, 0.45);
      sparklePath(cr, x, y, 5.5);
      setColour(cr, withAlpha(kStarLight, 0.95));
      cairo_fill(cr);
    } else {
      circlePath(cr, x, y, 0.5 + size * 1.1);
      setColour(cr, withAlpha(kStarLight, twinkle));
      cairo_fill(cr);
    }
  }
}

// The far half of the ring is painted before the disc and the near half after it, which makes the
// ring pass behind the planet and in front of it.
void drawPlanet(cairo_t* cr, double cx, double cy, double r, Colour body, bool ring) {
  const double tilt = -0.35;
  // Builds half of a unit circle under a squashed, tilted transform. The transform is undone
  // before the caller strokes, because otherwise the line width would be squashed with the shape.
  // With y down, angles 0 to pi are the lower half, the one nearer the viewer.
  auto ringPath = [&](bool front) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, r * 1.75, r * 0.42);
    cairo_new_path(cr);
    if (front)
      cairo_arc(cr, 0, 0, 1, 0, M_PI);
    else
      cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
  };
  auto paintRing = [&](bool front) {
    // A wide navy stroke goes under a narrower coloured one, leaving kOutline of navy showing on
    // either side. The path is rebuilt for each pass because cairo_stroke consumes it.
    for (int pass = 0; pass < 2; ++pass) {
      ringPath(front);
      setColour(cr, pass == 0 ? palette::navy : lighter(palette::banana, 0.35));
      cairo_set_line_width(cr, pass == 0 ? r * 0.2 + 2 * kOutline : r * 0.2);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      cairo_stroke(cr);
    }
  };
  if (ring) paintRing(false);
  circlePath(cr, cx, cy, r);
  fillTopLit(cr, body, cy - r, cy + r);
  cairo_new_path(cr);
  // Bands across the planet and a shaded night side.
  cairo_save(cr);
  // The bands are 1.3 r to each side and the night shape is larger still, so both need this clip
  // to end at the planet's edge.
  circlePath(cr, cx, cy, r);
  cairo_clip(cr);
  for (double k : {-0.45, 0.05, 0.5}) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy + k * r);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, r * 1.3, r * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, withAlpha(darker(body, 0.22), 0.55));
    cairo_fill(cr);
  }
  // The night side: everything outside a circle shifted toward the light.
  circlePath(cr, cx - r * 0.35, cy - r * 0.35, r * 1.1);
  // With the even-odd rule, points inside both circles count twice and stay unpainted. The lit
  // circle reaches at most 0.495 r + 1.1 r = 1.595 r from the centre, so it lies wholly within
  // this 2 r circle and only the area outside it is shaded. Toward the lower right the shade
  // begins about 0.605 r from the centre.
  circlePath(cr, cx, cy, r * 2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColour(cr, withAlpha(palette::navy, 0.3));
  cairo_fill(cr);
  cairo_restore(cr);
  glossHighlight(cr, cx - r * 0.35, cy - r * 0.5, r * 0.4, r * 0.25, 0.4);
  // Stroked after the clip is lifted, since the clip would cut away the outer half of the line.
  circlePath(cr, cx, cy, r);
  strokeOutline(cr);
  cairo_new_path(cr);
  if (ring) paintRing(true);
}

void drawRocket(cairo_t* cr, double cx, double cy, double height, double degrees) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * M_PI / 180);
  // Everything below is measured from the rocket's centre, with the nose at -h. For a height of
  // 100, h is 50 and w is 20: the body runs from -50 to 40, and the flame hangs below it to 80,
  // beyond the given height.
  const double h = height / 2, w = height * 0.2;
  // Flame
  cairo_move_to(cr, -w * 0.55, h * 0.75);
  cairo_curve_to(cr, -w * 0.5, h * 1.2, -w * 0.1, h * 1.35, 0, h * 1.6);
  cairo_curve_to(cr, w * 0.1, h * 1.35, w * 0.5, h * 1.2, w * 0.55, h * 0.75);
  cairo_close_path(cr);
  paintOutlined(cr, palette::orange, h * 0.75, h * 1.6);
  cairo_move_to(cr, -w * 0.3, h * 0.8);
  cairo_curve_to(cr, -w * 0.25, h * 1.1, 0, h * 1.2, 0, h * 1.3);
  cairo_curve_to(cr, 0, h * 1.2, w * 0.25, h * 1.1, w * 0.3, h * 0.8);
  cairo_close_path(cr);
  setColour(cr, palette::banana);
  cairo_fill(cr);
  // Fins
  for (int side = -1; side <= 1; side += 2) {
    // side mirrors one fin to both flanks. The body is painted afterwards and covers the inner
    // corners.
    cairo_move_to(cr, side * w * 0.8, h * 0.1);
    cairo_line_to(cr, side * w * 1.6, h * 0.85);
    cairo_line_to(cr, side * w * 0.7, h * 0.7);
    cairo_close_path(cr);
    paintOutlined(cr, palette::buttonRed, h * 0.1, h * 0.85);
  }
  // Body
  cairo_move_to(cr, 0, -h);
  cairo_curve_to(cr, w * 1.1, -h * 0.55, w * 1.0, h * 0.3, w * 0.75, h * 0.8);
  cairo_line_to(cr, -w * 0.75, h * 0.8);
  cairo_curve_to(cr, -w * 1.0, h * 0.3, -w * 1.1, -h * 0.55, 0, -h);
  cairo_close_path(cr);
  // The shading runs across the body to make it look round, brightest at -0.2 w. It is set in the
  // rocket's own axes, so it turns with the rocket.
  cairo_pattern_t* p = cairo_pattern_create_linear(-w, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.82, 0.86, 0.93);
  cairo_pattern_add_color_stop_rgb(p, 0.4, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.68, 0.8);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  strokeOutline(cr);
  cairo_new_path(cr);
  // Nose cone and window
  cairo_save(cr);
  // The body's outline again, now as a clip, so that a plain rectangle becomes a curved nose cone.
  // It has to match the body path above; change both together.
  cairo_move_to(cr, 0, -h);
  cairo_curve_to(cr, w * 1.1, -h * 0.55, w * 1.0, h * 0.3, w * 0.75, h * 0.8);
  cairo_line_to(cr, -w * 0.75, h * 0.8);
  cairo_curve_to(cr, -w * 1.0, h * 0.3, -w * 1.1, -h * 0.55, 0, -h);
  cairo_close_path(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, -w * 2, -h * 1.1, w * 4, h * 0.55);
  setColour(cr, palette::buttonRed);
  cairo_fill(cr);
  cairo_move_to(cr, -w * 2, -h * 0.55);
  cairo_line_to(cr, w * 2, -h * 0.55);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, kOutline * 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
  circlePath(cr, 0, -h * 0.1, w * 0.42);
  fillTopLit(cr, kNebulaTeal, -h * 0.1 - w * 0.42, -h * 0.1 + w * 0.42);
  strokeOutline(cr, kOutline * 0.8);
  cairo_new_path(cr);
  glossHighlight(cr, -w * 0.12, -h * 0.16, w * 0.2, w * 0.14, 0.7);
  cairo_restore(cr);
}

// ---- world 3 ----

void drawRocketPimletFlame(cairo_t* cr, double cx, int frame) {
  if (frame < 2) return;
  const double lengths[] = {13, 18, 15};
  // Frames 2, 3 and 4 give 13, 18 and 15, and frame 5 starts over at 13. The early return keeps
  // the index from going negative. Frame 3 puts the tip at y 54 + 18 = 72.
  const double len = lengths[(frame - 2) % 3];
  cairo_move_to(cr, cx - 7, 54);
  cairo_curve_to(cr, cx - 7, 54 + len * 0.6, cx - 2, 54 + len * 0.8, cx, 54 + len);
  cairo_curve_to(cr, cx + 2, 54 + len * 0.8, cx + 7, 54 + len * 0.6, cx + 7, 54);
  cairo_close_path(cr);
  paintOutlined(cr, palette::orange, 54, 54 + len);
  ellipsePath(cr, cx, 56 + len * 0.25, 3.2, len * 0.3);
  setColour(cr, palette::banana);
  cairo_fill(cr);
}

void paintWinterSky(cairo_t* cr, double w, double h) {
  verticalGradient(cr, w, h, kFrostTop, kFrostMid, kFrostLow);
  // The glow spills over the top edge, and over the left one unless the picture is very wide, so a
  // caller filling a window must clip.
  radialGlow(cr, w * 0.15, h * 0.05, h * 0.6, palette::white, 0.45);
}

void drawSnowHills(cairo_t* cr, double w, HillBand band) {
  // The band is a copy, so the caller's own colour is untouched.
  band.colour = kSnowHill;
  drawHills(cr, w, band);
}

void drawSnowPeaks(cairo_t* cr, double w, double baseY, double height, std::uint32_t seed) {
  Scatter s(seed);
  // Two rows: the farther ones paler.
  for (int row = 0; row < 2; ++row) {
    const Colour rock = row == 0 ? kFarRock : kNearRock;
    const double rowH = height * (row == 0 ? 1.0 : 0.72);
    // Starting 10 to 50 units left of the edge avoids a gap there.
    double x = -s.range(10, 50);
    while (x < w + 40) {
      // Sizes are shares of the row's height: at height 100 a far mountain is 35 to 60 to each
      // side and 70 to 100 tall. The height must be above zero, because x advances by a share of
      // half and would otherwise stand still in this loop.
      const double half = s.range(0.35, 0.6) * rowH;
      const double peak = baseY - s.range(0.7, 1.0) * rowH;
      const double tip = x + half;
      // Used once for the rock and once as the clip for its snow, so the two always share an
      // outline. The short curve rounds off the summit.
      auto mountain = [&] {
        cairo_move_to(cr, x, baseY + 2);
        cairo_line_to(cr, tip - half * 0.08, peak + rowH * 0.02);
        cairo_curve_to(cr, tip - half * 0.02, peak - rowH * 0.01, tip + half * 0.02, peak - rowH * 0.01,
                       tip + half * 0.08, peak + rowH * 0.02);
        cairo_line_to(cr, x + 2 * half, baseY + 2);
        cairo_close_path(cr);
      };
      mountain();
      fillTopLit(cr, rock, peak, baseY);
      setColour(cr, darker(rock, 0.1));
      cairo_set_line_width(cr, kOutline * 0.7);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      // Strokes the same path that was filled, so it depends on fillTopLit leaving the path in
      // place.
      cairo_stroke(cr);
      // The snow cap: the top third, with a wavy lower edge.
      cairo_save(cr);
      mountain();
      cairo_clip(cr);
      const double capY = peak + (baseY - peak) * 0.34;
      cairo_move_to(cr, x - 5, peak - 5);
      cairo_line_to(cr, x + 2 * half + 5, peak - 5);
      cairo_line_to(cr, x + 2 * half + 5, capY);
      // Runs right to left to carry on the polygon from its right side. Even points dip by 0.04
      // rowH and odd ones rise by 0.06 rowH, which makes the wave; the clip trims what lies
      // outside the mountain.
      for (int i = 4; i >= 0; --i) {
        const double px = x + 2 * half * i / 4;
        cairo_line_to(cr, px + half * 0.25, capY + (i % 2 ? -rowH * 0.06 : rowH * 0.04));
      }
      cairo_line_to(cr, x - 5, capY);
      cairo_close_path(cr);
      setColour(cr, withAlpha(kSnow, 0.95));
      cairo_fill(cr);
      cairo_restore(cr);
      // The step is at most 1.6 half while a mountain is 2 half wide, so neighbours overlap at the
      // feet.
      x += half * s.range(1.1, 1.6);
    }
  }
}

void drawSnowyFir(cairo_t* cr, double x, double groundY, double height) {
  const double trunkW = height * 0.12, trunkH = height * 0.16;
  roundedRectPath(cr, x - trunkW / 2, groundY - trunkH, trunkW, trunkH + 2, trunkW * 0.3);
  paintOutlined(cr, palette::bark, groundY - trunkH, groundY);
  // Three tiers, widest at the bottom, each with a cap of snow along its lower edge.
  const double tiers = 3;
  for (int i = 0; i < tiers; ++i) {
    // Tiers overlap, each lower one painted over the one above. For height 100, measured up from
    // the ground, they span 100 to 52.8, 78 to 32.8 and 56 to 12.8, with half widths 20, 29 and
    // 38.
    const double top = groundY - height + height * 0.22 * i;
    const double base = groundY - trunkH * 0.8 - height * 0.2 * (tiers - 1 - i);
    const double half = height * (0.2 + 0.09 * i);
    auto tier = [&] {
      cairo_move_to(cr, x, top);
      cairo_curve_to(cr, x + half * 0.35, top + (base - top) * 0.4, x + half * 0.8, base - 4, x + half, base);
      cairo_curve_to(cr, x + half * 0.4, base + 3, x - half * 0.4, base + 3, x - half, base);
      cairo_curve_to(cr, x - half * 0.8, base - 4, x - half * 0.35, top + (base - top) * 0.4, x, top);
      cairo_close_path(cr);
    };
    tier();
    fillTopLit(cr, i % 2 ? kFir : lighter(kFir, 0.08), top, base);
    strokeOutline(cr);
    cairo_new_path(cr);
    // Snow along the tier's lower edge: scallops.
    cairo_save(cr);
    tier();
    cairo_clip(cr);
    // Wider tiers get more scallops to keep them similar in size: at height 100 they are spaced
    // 10, 11.6 and about 12.7 apart.
    const int bumps = 4 + i;
    for (int b = 0; b < bumps; ++b) {
      const double bx = x - half + (2 * half) * (b + 0.5) / bumps;
      ellipsePath(cr, bx, base - 1, half / bumps * 1.25, height * 0.05);
    }
    ellipsePath(cr, x, top + height * 0.03, half * 0.22, height * 0.05);
    setColour(cr, kSnow);
    cairo_fill(cr);
    cairo_restore(cr);
    // Redraw the outline over the snow.
    tier();
    setColour(cr, kFirDark);
    strokeOutline(cr);
    cairo_new_path(cr);
  }
}

void drawSnowfall(cairo_t* cr, double x0, double y0, double x1, double y1, int count, std::uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    // Separate declarators are evaluated in order, so each flake takes x, y, radius and then
    // opacity from the sequence.
    const double x = s.range(x0, x1), y = s.range(y0, y1), r = s.range(1.0, 3.2);
    circlePath(cr, x, y, r);
    setColour(cr, withAlpha(kSnow, s.range(0.6, 0.95)));
    cairo_fill(cr);
  }
}

void drawSnowman(cairo_t* cr, double x, double groundY, double height) {
  const double rb = height * 0.28, rm = height * 0.2, rh = height * 0.15;
  // Centres are closer than the radii add up to, so each ball sinks into the one below by 0.3 of
  // its own radius. At height 100 the lower two have radii 28 and 20 with centres 42 apart, an
  // overlap of 6.
  const double yb = groundY - rb, ym = yb - rb - rm * 0.7, yh = ym - rm - rh * 0.7;
  for (auto [cy, r] : {std::pair{yb, rb}, std::pair{ym, rm}, std::pair{yh, rh}}) {
    circlePath(cr, x, cy, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
    cairo_pattern_add_color_stop_rgb(p, 0, kSnow.r, kSnow.g, kSnow.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kSnowShade.r, kSnowShade.g, kSnowShade.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeOutline(cr);
    cairo_new_path(cr);
  }
  // Coal eyes and buttons, a carrot nose, a red scarf.
  for (int side = -1; side <= 1; side += 2) {
    circlePath(cr, x + side * rh * 0.38, yh - rh * 0.2, rh * 0.12);
    setColour(cr, palette::navy);
    cairo_fill(cr);
  }
  for (int i = 0; i < 2; ++i) {
    circlePath(cr, x, ym - rm * 0.2 + i * rm * 0.5, rm * 0.1);
    setColour(cr, palette::navy);
    cairo_fill(cr);
  }
  // The nose starts on the centre line and points right, so the face looks slightly turned.
  cairo_move_to(cr, x, yh - rh * 0.05);
  cairo_line_to(cr, x + rh * 0.8, yh + rh * 0.1);
  cairo_line_to(cr, x, yh + rh * 0.2);
  cairo_close_path(cr);
  paintFlatOutlined(cr, palette::orange);
  // Painted last to hide the neck: the head and middle ball overlap from 0.7 rh to 1.0 rh below
  // yh, and the scarf covers 0.62 rh to 1.07 rh.
  roundedRectPath(cr, x - rm * 0.8, yh + rh * 0.62, rm * 1.6, rh * 0.45, rh * 0.2);
  paintOutlined(cr, palette::buttonRed, yh + rh * 0.6, yh + rh * 1.1);
}

}  // namespace art
