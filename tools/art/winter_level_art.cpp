// The things of world 3's vossik levels, in the snow: the flying pimlet in its bobble hat,
// frosted logs, the ice log, the snowflakes and the snowball, the cold sky and the snowy
// hills below the level.
//
// The ice log paints exactly the pieces of its shape set (world_outlines.h), and the
// snowball fills its round body of radius 25.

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

// Dark wood under frost and snow, so the logs read on the pale sky even at alpha 0.7.
const LogLook kFrostedLog{darker(palette::wood, 0.18), LogFinish::Frost};
const LogLook kIce{lighter(palette::skyMid, 0.3), LogFinish::Ice};
const Colour kFlakeEdge = lighter(palette::skyTop, 0.15);

// ---- snowflakes, 10 x 10: white with a thin icy edge, so they show on the pale sky ----

void paintFlake(cairo_t* cr) {
  setColour(cr, kFlakeEdge);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::white);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

// A six-armed crystal with little branches.
void drawCrystalFlake(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = 4;
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 - M_PI / 2, ux = std::cos(a), uy = std::sin(a);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + ux * r, cy + uy * r);
    const double bx = cx + ux * r * 0.6, by = cy + uy * r * 0.6;
    for (int side = -1; side <= 1; side += 2) {
      const double b = a + side * 0.9;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + std::cos(b) * 1.4, by + std::sin(b) * 1.4);
    }
  }
  paintFlake(cr);
}

// A soft round flake.
void drawSoftFlake(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  circlePath(cr, cx, cy, 3.4);
  setColour(cr, kFlakeEdge);
  cairo_fill(cr);
  circlePath(cr, cx, cy, 2.6);
  fillTopLit(cr, palette::white, cy - 2.6, cy + 2.6);
  cairo_new_path(cr);
  circlePath(cr, cx - 0.9, cy - 0.9, 0.8);
  setColour(cr, palette::white);
  cairo_fill(cr);
}

// A small star of light: four arms and four short ones.
void drawStarFlake(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4, r = i % 2 ? 2.4 : 4;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  paintFlake(cr);
}

// ---- the snowball, 50 x 50: its body is the whole round of radius 25 ----

void drawSnowball(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = std::fmin(w, h) / 2;
  circlePath(cr, cx, cy, r);
  fillTopLit(cr, palette::white, cy - r, cy + r);
  cairo_new_path(cr);
  // Shade on the lower right, where the light does not reach.
  cairo_save(cr);
  circlePath(cr, cx, cy, r);
  cairo_clip(cr);
  circlePath(cr, cx + r * 0.35, cy + r * 0.4, r * 0.95);
  circlePath(cr, cx - r * 0.2, cy - r * 0.25, r * 1.05);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColour(cr, withAlpha(palette::cloudShade, 0.9));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Packed lumps of snow.
  Scatter s(77);
  for (int i = 0; i < 9; ++i) {
    const double a = s.range(0, 2 * M_PI), d = s.range(0.2, 0.8) * r;
    const double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, s.range(2.5, 4.5), M_PI * 0.1, M_PI * 0.9);
    setColour(cr, withAlpha(darker(palette::cloudShade, 0.12), 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  glossHighlight(cr, cx - r * 0.3, cy - r * 0.42, r * 0.32, r * 0.2, 0.9);
  // The outline inside the edge, so the picture covers its body exactly.
  circlePath(cr, cx, cy, r - kOutline / 2);
  strokeOutline(cr);
  cairo_new_path(cr);
}

// ---- the backdrop: a cold clear sky with a pale sun and soft clouds ----

void drawWinterBackdrop(cairo_t* cr, double w, double h) {
  paintWinterSky(cr, w, h);
  radialGlowOf(cr, w * 0.18, h * 0.18, 8, 90, palette::white, 0.95, 0.42, 0.25);
  // low enough to stay clear of the level HUD bar along the top 40 points
  drawCloud(cr, w * 0.62, h * 0.3, 110, 40);
  drawCloud(cr, w * 0.9, h * 0.48, 80, 30);
  drawCloud(cr, w * 0.3, h * 0.55, 70, 26);
}

// ---- the scenery below the level: peaks, snowy hills, firs and a snowman ----
// The picture sits centred at screen (240, 150): picture y = screen y + 25.

void drawSnowyLand(cairo_t* cr, double w, double h) {
  drawSnowPeaks(cr, w, 300, 95, 53);
  HillBand far{.ridgeY = 292, .height = 12, .bumps = 2.1, .phase = 0.45, .bottom = h, .navyOutline = false};
  drawSnowHills(cr, w, far);
  const double firs[][2] = {{30, 84}, {76, 60}, {402, 70}, {458, 92}};
  for (const auto& f : firs) drawSnowyFir(cr, f[0], hillRidgeAt(far, w, f[0]) + 8, f[1]);
  HillBand near{.ridgeY = 324, .height = 8, .bumps = 1.4, .phase = 0.1, .bottom = h, .navyOutline = true};
  drawSnowman(cr, 330, hillRidgeAt(near, w, 330) + 6, 54);
  drawSnowHills(cr, w, near);
}

}  // namespace

void addWinterLevelPictures(PictureList& list) {
  // Its body is a circle of radius 15 round the centre; the bobble tops the picture.
  list.push_back({"pimlet3", 40, 40, flyingPimlet(drawWinterPimlet, 11.3, 0.9)});
  list.push_back({"logc", 15, 80, logPicture(LogMarking::None, kFrostedLog)});
  list.push_back({"logc2", 15, 80, logPicture(LogMarking::Turn, kFrostedLog)});
  list.push_back({"logc3", 15, 80, logPicture(LogMarking::Slide, kFrostedLog)});
  list.push_back({"loglongc", 16, 175, logPicture(LogMarking::None, kFrostedLog)});
  // The strut stands alone; the leg and the arm meet the top bar under its ends.
  list.push_back({"icelog", 175, 225, structure(outline::iceLog, {3, 2, 1, 0}, kIce, {})});
  list.push_back({"snow1", 10, 10, drawCrystalFlake});
  list.push_back({"snow2", 10, 10, drawSoftFlake});
  list.push_back({"snow3", 10, 10, drawStarFlake});
  list.push_back({"snowball", 50, 50, drawSnowball});
  list.push_back({"bgc", 480, 320, drawWinterBackdrop, true});
  list.push_back({"bgnew3", 490, 350, drawSnowyLand});
}

}  // namespace art
