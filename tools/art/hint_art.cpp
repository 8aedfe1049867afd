// The hint cards that stand beside a level's first turning log, first sliding log and
// first balloon: a picture of what to do and three words saying it.

#include <cmath>

#include "level_icons.h"
#include "lettering.h"
#include "picture_registry.h"
#include "little_pimlet.h"
#include "wood.h"

namespace art {

namespace {

void drawCard(cairo_t* cr, double w, double h, const char* words) {
  roundedRectPath(cr, 1.5, 1.5, w - 3, h - 3, 14);
  setColour(cr, withAlpha(palette::cream, 0.93));
  cairo_fill_preserve(cr);
  strokeOutline(cr);
  cairo_new_path(cr);
  // The words on a banana-gold strip along the bottom.
  roundedRectPath(cr, 8, h - 25, w - 16, 18, 9);
  setColour(cr, palette::banana);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 2);
  cairo_new_path(cr);
  const double size = fitWordsSize(cr, words, w - 22, 17, 14, 0);
  drawPlainWords(cr, words, w / 2, h - 16, size, palette::navy);
}

// A fat curved arrow along the arc of radius r round (cx, cy), from angle a0 to a1 (radians,
// clockwise when a1 > a0), with its head at a1.
void drawArcArrow(cairo_t* cr, double cx, double cy, double r, double a0, double a1, Colour c) {
  const double dir = a1 > a0 ? 1 : -1;
  const double ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
  const double tx = -std::sin(a1) * dir, ty = std::cos(a1) * dir;
  const double ox = std::cos(a1), oy = std::sin(a1);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_sub_path(cr);
    if (dir > 0) cairo_arc(cr, cx, cy, r, a0, a1 - 0.12);
    else cairo_arc_negative(cr, cx, cy, r, a0, a1 + 0.12);
    setColour(cr, pass == 0 ? palette::navy : c);
    cairo_set_line_width(cr, pass == 0 ? 7 : 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, ex + tx * 7, ey + ty * 7);
  cairo_line_to(cr, ex + ox * 6, ey + oy * 6);
  cairo_line_to(cr, ex - ox * 6, ey - oy * 6);
  cairo_close_path(cr);
  setColour(cr, c);
  cairo_fill_preserve(cr);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A straight arrow from (x0, y) to (x1, y) with heads at both ends.
void drawDoubleArrow(cairo_t* cr, double x0, double x1, double y, Colour c) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0 + 5, y);
    cairo_line_to(cr, x1 - 5, y);
    setColour(cr, pass == 0 ? palette::navy : c);
    cairo_set_line_width(cr, pass == 0 ? 7 : 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  for (int side = -1; side <= 1; side += 2) {
    const double tip = side < 0 ? x0 : x1;
    cairo_move_to(cr, tip, y);
    cairo_line_to(cr, tip - side * 8, y - 6);
    cairo_line_to(cr, tip - side * 8, y + 6);
    cairo_close_path(cr);
    setColour(cr, c);
    cairo_fill_preserve(cr);
    setColour(cr, palette::navy);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

void drawLogAt(cairo_t* cr, double cx, double cy, double degrees, double alpha, LogMarking marking) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * M_PI / 180);
  if (alpha < 1) cairo_push_group(cr);
  drawLog(cr, -6, -28, 12, 56, marking);
  if (alpha < 1) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
}

// A log that turns: tap it and it turns an eighth of a turn.
void drawTurnHint(cairo_t* cr, double w, double h) {
  drawCard(cr, w, h, "Tap to turn");
  drawLogAt(cr, 42, 40, 45, 0.35, LogMarking::Turn);
  drawLogAt(cr, 42, 40, 0, 1, LogMarking::Turn);
  drawArcArrow(cr, 42, 40, 27, -M_PI / 2 - 0.15, -M_PI / 4 + 0.05, palette::orange);
  drawTapMarks(cr, 45, 51, 5, palette::white);
  drawPointingHand(cr, 46, 52, 27, -35);
}

// A log that slides: hold it and drag it along.
void drawSlideHint(cairo_t* cr, double w, double h) {
  drawCard(cr, w, h, "Drag to slide");
  drawLogAt(cr, 70, 42, 0, 0.35, LogMarking::Slide);
  drawLogAt(cr, 30, 42, 0, 1, LogMarking::Slide);
  drawDoubleArrow(cr, 42, 84, 18, palette::buttonBlue);
  drawPointingHand(cr, 32, 47, 28, -20);
}

// A balloon lifting the pimlet: tap it to let the pimlet drop.
void drawPopHint(cairo_t* cr, double w, double h) {
  drawCard(cr, w, h, "Tap to pop");
  const double bx = 40, by = 21;
  // The pimlet hangs on below, holding the string.
  cairo_move_to(cr, bx, by + 16);
  cairo_curve_to(cr, bx - 3, by + 20, bx + 3, by + 22, bx, by + 27);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  PimletLook look;
  look.arms = PimletLook::Arms::Waving;
  look.lookY = -0.8;
  drawLittlePimlet(cr, bx, by + 36, 8.5, look);
  ellipsePath(cr, bx, by, 14, 15);
  paintOutlined(cr, palette::coral, by - 15, by + 15);
  glossHighlight(cr, bx - 4.5, by - 7, 5.5, 4, 0.75);
  drawTapMarks(cr, bx + 13, by + 3, 5, palette::white);
  drawPointingHand(cr, bx + 12, by + 4, 30, -60);
}

}  // namespace

void addHintPictures(PictureList& list) {
  list.push_back({"example1", 100, 100, drawTurnHint});
  list.push_back({"example2", 100, 100, drawSlideHint});
  list.push_back({"example3", 100, 100, drawPopHint});
}

}  // namespace art
