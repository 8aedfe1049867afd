// The rocket courses: the rocket pimlets of worlds 1 and 3 (world 2's is its intro's),
// the long logs of the three worlds, the bonus banner, the 3-2-1 digits, the steering
// zone. World 3's snowflakes are drawn with its vossik levels.
//
// The rocket sheets are shown at half size, so each 120 x 140 frame is drawn in 60 x 70
// on-screen units and scaled up: the outline keeps its one weight on screen.

#include <cmath>
#include <functional>

#include "lettering.h"
#include "little_pimlet.h"
#include "picture_registry.h"
#include "pimlet_outfits.h"
#include "props.h"
#include "wood.h"
#include "world_scenery.h"

namespace art {

namespace {

struct RocketLook {
  Colour body, fins, band;
  bool winter = false;
};

/// A round-nosed rocket `height` tall centred on (cx, cy), nose up, without its flame.
void drawCourseRocket(cairo_t* cr, double cx, double cy, double height, const RocketLook& look) {
  const double h = height / 2, w = height * 0.22;
  const auto bodyPath = [&] {
    cairo_move_to(cr, cx, cy - h);
    cairo_curve_to(cr, cx + w * 1.15, cy - h * 0.6, cx + w * 1.05, cy + h * 0.35, cx + w * 0.75, cy + h * 0.85);
    cairo_line_to(cr, cx - w * 0.75, cy + h * 0.85);
    cairo_curve_to(cr, cx - w * 1.05, cy + h * 0.35, cx - w * 1.15, cy - h * 0.6, cx, cy - h);
    cairo_close_path(cr);
  };
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * w * 0.7, cy + h * 0.05);
    cairo_curve_to(cr, cx + side * w * 1.5, cy + h * 0.3, cx + side * w * 1.7, cy + h * 0.7, cx + side * w * 1.6,
                   cy + h * 0.95);
    cairo_line_to(cr, cx + side * w * 0.6, cy + h * 0.72);
    cairo_close_path(cr);
    paintOutlined(cr, look.fins, cy, cy + h);
  }
  bodyPath();
  paintOutlined(cr, look.body, cy - h, cy + h);
  // a band round the middle and the nozzle
  cairo_save(cr);
  bodyPath();
  cairo_clip(cr);
  cairo_rectangle(cr, cx - w * 2, cy - h * 1.05, w * 4, h * 0.42);
  setColour(cr, look.band);
  cairo_fill(cr);
  if (look.winter) {
    // snow on the nose
    cairo_move_to(cr, cx - w * 2, cy - h * 0.7);
    for (int i = 0; i <= 6; ++i)
      cairo_line_to(cr, cx - w + i * w / 3, cy - h * 0.62 + (i % 2 ? h * 0.08 : 0));
    cairo_line_to(cr, cx + w * 2, cy - h * 1.1);
    cairo_line_to(cr, cx - w * 2, cy - h * 1.1);
    cairo_close_path(cr);
    setColour(cr, palette::white);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  bodyPath();
  strokeOutline(cr);
  glossHighlight(cr, cx - w * 0.4, cy - h * 0.35, w * 0.25, h * 0.3, 0.6);
}

/// 60 x 70 units: the pimlet on its rocket; frames 2-4 with the flame flickering.
void drawRocketRider(cairo_t* cr, int frame, const RocketLook& look) {
  const double cx = 30;
  drawRocketPimletFlame(cr, cx, frame);
  drawCourseRocket(cr, cx, 29, 50, look);
  cairo_rectangle(cr, cx - 8, 50, 16, 6);
  paintOutlined(cr, palette::metal, 50, 56);
  PimletLook face;
  face.lookY = -0.8;
  face.mouthOpen = frame > 1;
  if (look.winter) {
    cairo_save(cr);
    cairo_translate(cr, cx, 38);
    cairo_scale(cr, 0.5, 0.5);
    drawWinterPimlet(cr, 0, 0, 24, face);
    cairo_restore(cr);
  } else {
    drawLittlePimlet(cr, cx, 37, 12.5, face);
  }
}

DrawFunction rocketSheet(RocketLook look) {
  return [=](cairo_t* cr, double, double) {
    for (int i = 0; i < 4; ++i) {
      cairo_save(cr);
      cairo_translate(cr, i * 120.0, 0);
      cairo_rectangle(cr, 0, 0, 120, 140);
      cairo_clip(cr);
      cairo_scale(cr, 2, 2);
      cairo_new_path(cr);
      drawRocketRider(cr, i + 1, look);
      cairo_restore(cr);
    }
  };
}

// ---- long logs, 480 x 15 ----

void drawSpaceGirder(cairo_t* cr, double w, double h) {
  roundedRectPath(cr, 1.5, 1.5, w - 3, h - 3, 4);
  paintOutlined(cr, palette::metal, 0, h);
  // cross bracing and rivets
  cairo_set_line_width(cr, 1.4);
  setColour(cr, darker(palette::metal, 0.3));
  for (double x = 10; x + 16 < w; x += 20) {
    cairo_move_to(cr, x, 4);
    cairo_line_to(cr, x + 10, h - 4);
    cairo_line_to(cr, x + 20, 4);
  }
  cairo_stroke(cr);
  for (double x = 10; x < w; x += 40) {
    circlePath(cr, x, h / 2, 1.6);
    setColour(cr, lighter(palette::metal, 0.5));
    cairo_fill(cr);
  }
  // a warning stripe at each end
  for (double x0 : {3.0, w - 17.0}) {
    cairo_rectangle(cr, x0, 3, 14, h - 6);
    setColour(cr, palette::banana);
    cairo_fill(cr);
  }
}

void drawIcyLog(cairo_t* cr, double w, double h) {
  drawLog(cr, 0, 0, w, h, LogMarking::None);
  // snow along the top and a few icicles
  cairo_move_to(cr, 2, 5);
  for (double x = 2; x <= w - 2; x += 12) cairo_curve_to(cr, x + 3, 1, x + 9, 1, x + 12, 5);
  cairo_line_to(cr, w - 2, 1.5);
  cairo_line_to(cr, 2, 1.5);
  cairo_close_path(cr);
  setColour(cr, palette::white);
  cairo_fill(cr);
  setColour(cr, withAlpha(palette::skyLow, 0.9));
  for (double x = 20; x < w; x += 55) {
    cairo_move_to(cr, x - 2, h - 3);
    cairo_line_to(cr, x, h - 0.5);
    cairo_line_to(cr, x + 2, h - 3);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// ---- the banner, the digits, the zone, the flakes ----

void drawBonusBanner(cairo_t* cr, double w, double h) {
  roundedRectPath(cr, 8, 30, w - 16, h - 60, 26);
  paintOutlined(cr, palette::buttonPurple, 30, h - 30);
  roundedRectPath(cr, 18, 40, w - 36, h - 80, 18);
  setColour(cr, withAlpha(palette::white, 0.18));
  cairo_fill(cr);
  Lettering big;
  big.size = fitWordsSize(cr, "BONUS", w - 170, 70, 64);
  big.fill = palette::banana;
  drawWords(cr, "BONUS", w / 2, h / 2 - 28, big);
  Lettering small;
  small.size = fitWordsSize(cr, "LEVEL", w - 200, 44, 38);
  drawWords(cr, "LEVEL", w / 2, h / 2 + 26, small);
  Lettering hint;
  hint.size = 15;
  drawWords(cr, "hold left or right to steer", w / 2, h / 2 + 66, hint);
  drawBanana(cr, 62, h / 2 - 8, 44, -20);
  drawBanana(cr, w - 62, h / 2 - 8, 44, 20);
  drawRocket(cr, 48, 40, 54, -20);
  drawRocket(cr, w - 48, 40, 54, 20);
}

DrawFunction countdownDigit(const char* digit) {
  return [=](cairo_t* cr, double w, double h) {
    circlePath(cr, w / 2, h / 2, w / 2 - 2);
    paintOutlined(cr, palette::buttonOrange, 2, h - 2);
    glossHighlight(cr, w / 2, h * 0.3, w * 0.28, h * 0.14, 0.5);
    Lettering l;
    l.size = 40;
    drawWords(cr, digit, w / 2, h / 2 + 1, l);
  };
}

void drawSteerZone(cairo_t* cr, double w, double h) {
  // Drawn in full; the course shows it all but invisible, as a place to hold.
  roundedRectPath(cr, 4, 4, w - 8, h - 8, 20);
  setColour(cr, withAlpha(palette::white, 0.25));
  cairo_fill(cr);
  cairo_move_to(cr, w * 0.62, h * 0.38);
  cairo_line_to(cr, w * 0.38, h * 0.5);
  cairo_line_to(cr, w * 0.62, h * 0.62);
  cairo_set_line_width(cr, 10);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, palette::white);
  cairo_stroke(cr);
}

}  // namespace

void addBonusPictures(PictureList& list) {
  list.push_back({"pimletfire", 120 * 4, 140,
                  rocketSheet({palette::cream, palette::leaf, palette::coral, false})});
  list.push_back({"pimletfire3", 120 * 4, 140,
                  rocketSheet({lighter(palette::skyMid, 0.3), palette::buttonBlue, palette::white, true})});
  list.push_back({"firelog", 480, 15, [](cairo_t* cr, double w, double h) { drawLog(cr, 0, 0, w, h, LogMarking::None); }});
  list.push_back({"firelog2", 480, 15, drawSpaceGirder});
  list.push_back({"firelog3", 480, 15, drawIcyLog});
  list.push_back({"bonus", 450, 250, drawBonusBanner});
  list.push_back({"3", 62, 62, countdownDigit("3")});
  list.push_back({"2", 62, 62, countdownDigit("2")});
  list.push_back({"1", 62, 62, countdownDigit("1")});
  list.push_back({"move", 240, 320, drawSteerZone});
}

}  // namespace art
