// The things of world 2's vossik levels, out in space: the helmeted flying pimlet, metal
// beams for logs, the flying saucer, the trough, the cross and the hook, the black hole,
// the starry backdrop and the moon's surface below the level.
//
// The saucer and the three structures paint exactly the pieces of their shape sets
// (world_outlines.h), so the bodies the level builds from them are what the player sees.

#include <cmath>

#include "picture_registry.h"
#include "pimlet_outfits.h"
#include "scenery.h"
#include "level_things.h"
#include "wood.h"
#include "world_outlines.h"
#include "world_scenery.h"

namespace art {

namespace {

// Steel beams with a violet sheen, so they stand out on the dark sky.
const LogLook kBeam{lighter(palette::metal, 0.3), LogFinish::Metal};
const Colour kHullSilver = lighter(palette::metal, 0.5);
const Colour kHullBand = palette::buttonPurple;
const Colour kGlass = lighter(palette::skyMid, 0.35);
const Colour kMoonRock = lighter(palette::metal, 0.38);

// ---- the saucer: a silver hull with one outline round it, a glass dome, a band of lights ----

void drawSaucer(cairo_t* cr, double w, double h) {
  const std::vector<Plank> pieces = halved(outline::ufo);
  const double cx = w / 2, cy = h / 2, edge = 2.2;
  std::vector<Plank> inner;
  for (const Plank& p : pieces) inner.push_back(insetPlank(p, edge, &pieces));
  // The navy silhouette, and the hull inside it: no seams where the pieces meet.
  piecesPath(cr, pieces, cx, cy);
  setColour(cr, palette::navy);
  cairo_fill(cr);
  piecesPath(cr, inner, cx, cy);
  fillTopLit(cr, kHullSilver, cy - 14, cy + 14.5);
  cairo_save(cr);
  cairo_clip(cr);
  // The glass dome: the hull above its rim.
  cairo_rectangle(cr, 0, 0, w, cy - 3.5);
  fillTopLit(cr, kGlass, cy - 14, cy - 3.5);
  cairo_new_path(cr);
  glossHighlight(cr, cx - 8, cy - 9.5, 4.5, 2, 0.85);
  cairo_move_to(cr, 0, cy - 3.5);
  cairo_line_to(cr, w, cy - 3.5);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The band round the rim, and its lights.
  cairo_rectangle(cr, 0, cy - 1, w, 4.5);
  fillTopLit(cr, kHullBand, cy - 1, cy + 3.5);
  cairo_new_path(cr);
  const Colour lights[] = {palette::banana, palette::skyMid, palette::coral};
  for (int i = 0; i < 7; ++i) {
    circlePath(cr, cx - 45 + i * 15, cy + 1.2, 1.5);
    setColour(cr, lights[i % 3]);
    cairo_fill_preserve(cr);
    setColour(cr, palette::navy);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  // The hatch underneath, glowing.
  ellipsePath(cr, cx - 4, cy + 10.5, 10, 3);
  setColour(cr, lighter(palette::banana, 0.3));
  cairo_fill_preserve(cr);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// ---- the black hole: a dark heart in a swirl of violet and coral light ----

void drawBlackHole(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  // A soft violet halo.
  radialGlowOf(cr, cx, cy, 10, 40, lighter(palette::buttonPurple, 0.1), 0.85, 0.41, 0.55);
  // Three arms of light spiralling in; the hole turns counter-clockwise, so they trail.
  const Colour arms[] = {palette::coral, lighter(palette::buttonPurple, 0.45), palette::skyMid};
  for (int arm = 0; arm < 3; ++arm) {
    const double start = arm * 2 * M_PI / 3;
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < 26; ++i) {
        const double t = i / 25.0;
        const double r = 12 + 25 * t;
        const double a = start + t * 2.6;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        const double size = (1 - t) * 4.2 + 0.8;
        circlePath(cr, x, y, pass == 0 ? size + 1.2 : size);
        setColour(cr, pass == 0 ? withAlpha(palette::navy, 0.35 * (1 - t)) : withAlpha(arms[arm], 0.9 * (1 - t) + 0.1));
        cairo_fill(cr);
      }
    }
  }
  // A bright ring at the edge of the dark, then the dark itself.
  circlePath(cr, cx, cy, 14);
  setColour(cr, lighter(palette::banana, 0.2));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  circlePath(cr, cx, cy, 12.5);
  cairo_pattern_t* core = cairo_pattern_create_radial(cx - 2, cy - 2, 1, cx, cy, 12.5);
  const Colour dark = darker(palette::navy, 0.6), rim = darker(palette::buttonPurple, 0.5);
  cairo_pattern_add_color_stop_rgb(core, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(core, 0.75, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(core, 1, rim.r, rim.g, rim.b);
  cairo_set_source(cr, core);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(core);
  strokeOutline(cr);
  cairo_new_path(cr);
  // Two specks of light being pulled in.
  for (int i = 0; i < 2; ++i) {
    sparklePath(cr, cx + (i ? -20 : 24), cy + (i ? 21 : -14), i ? 3 : 4);
    setColour(cr, palette::white);
    cairo_fill(cr);
  }
}

// ---- the backdrop: deep space with a small planet and a far galaxy ----

void drawGalaxy(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.45);
  cairo_rotate(cr, -0.4);
  radialGlowOf(cr, 0, 0, 0, r, palette::sunGlow, 0.85, 0.41, 0.25);
  for (int arm = 0; arm < 2; ++arm) {
    for (int i = 0; i < 30; ++i) {
      const double t = i / 29.0, a = arm * M_PI + t * 3.2, rr = r * (0.15 + 0.8 * t);
      circlePath(cr, rr * std::cos(a), rr * std::sin(a), r * 0.08 * (1 - t) + 0.6);
      setColour(cr, withAlpha(lighter(palette::skyMid, 0.5), 0.5 * (1 - t)));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void drawSpaceBackdrop(cairo_t* cr, double w, double h) {
  paintSpace(cr, w, h, 23);
  drawGalaxy(cr, w * 0.78, h * 0.2, 46);
  drawPlanet(cr, w * 0.13, h * 0.2, 17, palette::coral, false);
  drawPlanet(cr, w * 0.56, h * 0.1, 6, palette::leafLight, false);
}

// ---- the scenery below the level: the moon's surface, craters, a parked rocket ----
// The picture sits centred at screen (240, 150): picture y = screen y + 25.

void drawCrater(cairo_t* cr, double x, double y, double rx) {
  const double ry = rx * 0.32;
  ellipsePath(cr, x, y, rx, ry);
  paintOutlined(cr, darker(kMoonRock, 0.2), y - ry, y + ry);
  ellipsePath(cr, x + rx * 0.08, y + ry * 0.18, rx * 0.78, ry * 0.66);
  setColour(cr, darker(kMoonRock, 0.35));
  cairo_fill(cr);
}

void drawMoonSurface(cairo_t* cr, double w, double h) {
  // A big blue planet on the horizon, far behind the ground.
  drawPlanet(cr, w * 0.8, 292, 70, palette::buttonBlue, true);
  HillBand far{.ridgeY = 300, .height = 10, .bumps = 2.4, .phase = 0.3, .bottom = h,
               .colour = darker(kMoonRock, 0.25), .navyOutline = false};
  drawHills(cr, w, far);
  HillBand near{.ridgeY = 322, .height = 8, .bumps = 1.5, .phase = 0.75, .bottom = h,
                .colour = kMoonRock, .navyOutline = true};
  // A rocket parked on the ground at the left, and an aerial at the right.
  drawRocket(cr, 58, hillRidgeAt(near, w, 58) - 24, 52, 0);
  const double ax = 430, ay = hillRidgeAt(near, w, 430) + 2;
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, ax, ay - 34);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, ax, ay - 34);
  setColour(cr, palette::metal);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  circlePath(cr, ax, ay - 36, 4);
  paintOutlined(cr, palette::coral, ay - 40, ay - 32);
  drawHills(cr, w, near);
  const double craters[][2] = {{150, 16}, {262, 10}, {340, 20}, {470, 12}, {22, 9}};
  for (const auto& c : craters) drawCrater(cr, c[0], hillRidgeAt(near, w, c[0]) + 10 + c[1] * 0.3, c[1]);
  // A few rocks drifting high above.
  const double rocks[][3] = {{40, 110, 6}, {455, 60, 8}, {300, 170, 4}};
  for (const auto& r : rocks) {
    ellipsePath(cr, r[0], r[1], r[2], r[2] * 0.75);
    paintOutlined(cr, darker(kMoonRock, 0.15), r[1] - r[2], r[1] + r[2]);
  }
}

}  // namespace

void addSpaceLevelPictures(PictureList& list) {
  // Its body is a circle of radius 15 round the centre; the helmet's glass reaches 17.
  list.push_back({"pimlet2", 40, 40, flyingPimlet(drawSpacePimlet, 10.9, 1.4)});
  list.push_back({"logb", 15, 80, logPicture(LogMarking::None, kBeam)});
  list.push_back({"logb2", 15, 80, logPicture(LogMarking::Turn, kBeam)});
  list.push_back({"logb3", 15, 80, logPicture(LogMarking::Slide, kBeam)});
  list.push_back({"loglongb", 16, 175, logPicture(LogMarking::None, kBeam)});
  list.push_back({"ufo", 125, 35, drawSaucer});
  // Pieces are drawn back to front; bolts sit where they are joined.
  list.push_back({"logu", 120, 90, structure(outline::logU, {2, 0, 1}, kBeam, {{-50.75, 36}, {50.25, 36}})});
  list.push_back({"logcrossb", 200, 200, structure(outline::logCrossB, {1, 2, 0}, kBeam, {{0, 0}})});
  list.push_back({"logl", 300, 135, structure(outline::logL, {0, 1}, kBeam, {{66, -56}})});
  list.push_back({"blackhole", 80, 80, drawBlackHole});
  list.push_back({"bgb", 480, 320, drawSpaceBackdrop, true});
  list.push_back({"bgnew2", 490, 350, drawMoonSurface});
}

}  // namespace art
