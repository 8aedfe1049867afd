// The loss and win screens: the happy and the crying pimlet, their words, the stars of
// the rating, the guide offer and the banner at the end of a world.

#include <cmath>
#include <string>

#include "lettering.h"
#include "picture_registry.h"
#include "pimlet.h"
#include "pimlet_outfits.h"

namespace art {

namespace {

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double a = i * M_PI / 5 - M_PI / 2;
    const double r = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void drawSparkle(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
  cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
  cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
  cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
  cairo_close_path(cr);
  cairo_path_t* p = cairo_copy_path(cr);
  strokeOutline(cr, 2.5);
  cairo_new_path(cr);
  cairo_append_path(cr, p);
  setColour(cr, palette::white);
  cairo_fill(cr);
  cairo_path_destroy(p);
}

// How each world dresses the pimlet of its end screens: what goes behind it and over it,
// and how big it is drawn so that the outfit stays inside the picture.
struct Outfit {
  void (*behind)(cairo_t* cr, double cx, double cy, double r);
  void (*over)(cairo_t* cr, double cx, double cy, double r);
  double happyRadius, cryingRadius;
};

const Outfit& outfitOf(int world) {
  static const Outfit outfits[] = {
      {nullptr, nullptr, 40, 48},
      {dressForSpaceBehind, dressForSpaceOver, 38, 40},
      {nullptr, dressForWinterOver, 38, 42},
  };
  return outfits[(world - 1) % 3];
}

DrawFunction happyPimlet(int world) {
  return [world](cairo_t* cr, double w, double h) {
    const Outfit& outfit = outfitOf(world);
    const double cx = w / 2, cy = h / 2 + (world == 1 ? 10 : 16), r = outfit.happyRadius;
    PimletLook look;
    look.eyesOpen = false;
    look.arms = PimletLook::Arms::Waving;
    look.mouthOpen = true;
    if (outfit.behind) outfit.behind(cr, cx, cy, r);
    drawPimlet(cr, cx, cy, r, look);
    if (outfit.over) outfit.over(cr, cx, cy, r);
    drawSparkle(cr, 22, 30, 9);
    drawSparkle(cr, world == 2 ? 138 : 130, world == 2 ? 62 : 22, 7);
  };
}

// The crying pimlet: the usual pimlet, its face changed to droopy lids, tears and a wobbly
// open mouth, then dressed for its world. The patches repeat the face's own fill so no
// seam shows.
void drawCryingPimlet(cairo_t* cr, double w, double h, const Outfit& outfit);

DrawFunction cryingPimlet(int world) {
  return [world](cairo_t* cr, double w, double h) { drawCryingPimlet(cr, w, h, outfitOf(world)); };
}

void drawCryingPimlet(cairo_t* cr, double w, double h, const Outfit& outfit) {
  const double r = outfit.cryingRadius, cx = w / 2, cy = h / 2 + 6 + (48 - r) * 0.6;
  PimletLook look;
  look.lookY = 0.55;
  look.arms = PimletLook::Arms::Down;
  look.mouthOpen = false;
  if (outfit.behind) outfit.behind(cr, cx, cy, r);
  drawPimlet(cr, cx, cy, r, look);
  auto faceFill = [&] { fillTopLit(cr, palette::furLight, cy - 0.5 * r, cy + 0.7 * r); };
  // Droopy lids over the upper eyes, low at the outside, and brows raised in the middle.
  for (int side = -1; side <= 1; side += 2) {
    const double ex = cx + side * 0.27 * r, ey = cy - 0.12 * r, rx = 0.22 * r, ry = 0.27 * r;
    const double outerY = ey - 0.05 * ry, innerY = ey - 0.6 * ry;
    cairo_save(cr);
    ellipsePath(cr, ex, ey, rx - kOutline / 2, ry - kOutline / 2);
    cairo_clip(cr);
    cairo_move_to(cr, ex + side * rx * 1.2, outerY);
    cairo_line_to(cr, ex - side * rx * 1.2, innerY);
    cairo_line_to(cr, ex - side * rx * 1.2, ey - ry * 1.5);
    cairo_line_to(cr, ex + side * rx * 1.2, ey - ry * 1.5);
    cairo_close_path(cr);
    faceFill();
    cairo_new_path(cr);
    cairo_move_to(cr, ex + side * rx * 1.2, outerY);
    cairo_line_to(cr, ex - side * rx * 1.2, innerY);
    setColour(cr, palette::navy);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, ex + side * rx * 0.9, ey - ry * 1.2);
    cairo_line_to(cr, ex - side * rx * 0.6, ey - ry * 1.55);
    setColour(cr, palette::navy);
    cairo_set_line_width(cr, kOutline);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Cover the smile, then draw a wobbly open mouth.
  const double my = cy + 0.3 * r;
  ellipsePath(cr, cx, my + 0.08 * r, 0.29 * r, 0.16 * r);
  faceFill();
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.17 * r, my + 0.2 * r);
  cairo_curve_to(cr, cx - 0.12 * r, my + 0.02 * r, cx + 0.12 * r, my + 0.02 * r, cx + 0.17 * r, my + 0.2 * r);
  cairo_curve_to(cr, cx + 0.06 * r, my + 0.15 * r, cx - 0.06 * r, my + 0.15 * r, cx - 0.17 * r, my + 0.2 * r);
  cairo_close_path(cr);
  setColour(cr, darker(palette::buttonRed, 0.45));
  cairo_fill_preserve(cr);
  strokeOutline(cr);
  cairo_new_path(cr);
  // Tears running down both cheeks.
  const Colour tear = lighter(palette::skyTop, 0.25);
  for (int side = -1; side <= 1; side += 2) {
    const double tx = cx + side * 0.36 * r, ty = cy + 0.12 * r;
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx + side * 0.04 * r, ty + 0.2 * r, tx + side * 0.02 * r, ty + 0.35 * r, tx + side * 0.08 * r,
                   ty + 0.5 * r);
    setColour(cr, withAlpha(tear, 0.8));
    cairo_set_line_width(cr, 0.09 * r);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const double dx = cx + side * 0.62 * r, dy = cy + 0.55 * r, dr = 0.07 * r;
    cairo_move_to(cr, dx, dy - dr * 2.4);
    cairo_curve_to(cr, dx + dr * 0.4, dy - dr, dx + dr, dy - dr * 0.3, dx + dr, dy);
    cairo_arc(cr, dx, dy, dr, 0, M_PI);
    cairo_curve_to(cr, dx - dr, dy - dr * 0.3, dx - dr * 0.4, dy - dr, dx, dy - dr * 2.4);
    cairo_close_path(cr);
    setColour(cr, tear);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_new_path(cr);
  }
  if (outfit.over) outfit.over(cr, cx, cy, r);
}

// Words of an end screen: white or gold, in the game's lettering, one or two lines.
DrawFunction words(const char* line1, const char* line2, Colour fill) {
  return [=](cairo_t* cr, double w, double h) {
    Lettering style;
    style.fill = fill;
    style.outlineWidth = 3.5;
    if (!line2) {
      style.size = fitWordsSize(cr, line1, w - 6, h - 8, 40, style.outlineWidth);
      drawWords(cr, line1, w / 2, h / 2, style);
      return;
    }
    const double size1 = fitWordsSize(cr, line1, w - 6, h / 2 - 2, 30, style.outlineWidth);
    const double size2 = fitWordsSize(cr, line2, w - 6, h / 2 - 2, 30, style.outlineWidth);
    style.size = std::fmin(size1, size2);
    drawWords(cr, line1, w / 2, h * 0.27, style);
    drawWords(cr, line2, w / 2, h * 0.71, style);
  };
}

void drawNewBest(cairo_t* cr, double w, double h) {
  Lettering small;
  small.size = fitWordsSize(cr, "Well done!", w - 40, 22, 20);
  drawWords(cr, "Well done!", w / 2, 14, small);
  Lettering big;
  big.fill = palette::banana;
  big.outlineWidth = 3.5;
  big.size = fitWordsSize(cr, "New best!", w - 14, 42, 36, big.outlineWidth);
  drawWords(cr, "New best!", w / 2, 46, big);
  drawSparkle(cr, 12, 16, 7);
  drawSparkle(cr, w - 12, 20, 6);
}

void drawGuideOffer(cairo_t* cr, double w, double h) {
  const char* text = "Need help? Turn on the guide";
  Lettering style;
  style.size = fitWordsSize(cr, text, w - 42, h - 6, 22);
  drawWords(cr, text, (w - 36) / 2, h / 2, style);
  // An arrow to the guide button at the right.
  const double y = h / 2, x0 = w - 32, x1 = w - 4;
  cairo_move_to(cr, x0, y - 4);
  cairo_line_to(cr, x1 - 11, y - 4);
  cairo_line_to(cr, x1 - 11, y - 10);
  cairo_line_to(cr, x1, y);
  cairo_line_to(cr, x1 - 11, y + 10);
  cairo_line_to(cr, x1 - 11, y + 4);
  cairo_line_to(cr, x0, y + 4);
  cairo_close_path(cr);
  cairo_path_t* p = cairo_copy_path(cr);
  strokeOutline(cr, 2 * kOutline);
  cairo_new_path(cr);
  cairo_append_path(cr, p);
  setColour(cr, palette::banana);
  cairo_fill(cr);
  cairo_path_destroy(p);
}

void drawStar(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2 + 1.5, R = w / 2 - 2.5;
  starPath(cr, cx, cy, R, R * 0.48);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paintOutlined(cr, palette::banana, cy - R, cy + R);
  starPath(cr, cx, cy + 1, R * 0.55, R * 0.27);
  setColour(cr, withAlpha(palette::bananaDeep, 0.5));
  cairo_fill(cr);
  glossHighlight(cr, cx - R * 0.1, cy - R * 0.22, R * 0.2, R * 0.12, 0.7);
}

void drawEmptyStar(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2 + 1.5, R = w / 2 - 2.5;
  starPath(cr, cx, cy, R, R * 0.48);
  setColour(cr, withAlpha(palette::navy, 0.4));
  cairo_fill_preserve(cr);
  strokeOutline(cr);
  cairo_new_path(cr);
  starPath(cr, cx, cy, R - 4, (R - 4) * 0.48);
  setColour(cr, withAlpha(palette::white, 0.45));
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The end of a world: a ribbon on the right of the button row; its left part stays clear,
// since the menu button shows through there.
void drawWorldComplete(cairo_t* cr, double w, double h) {
  const double x0 = 176, x1 = w - 4, top = 6, bottom = h - 6, notch = 12;
  // Folded tails behind the band.
  for (int side = -1; side <= 1; side += 2) {
    const double ex = side < 0 ? x0 : x1, ix = ex - side * 26;
    cairo_move_to(cr, ix, top + 6);
    cairo_line_to(cr, ex, top + 6);
    cairo_line_to(cr, ex - side * notch, (top + bottom) / 2 + 3);
    cairo_line_to(cr, ex, bottom + 4);
    cairo_line_to(cr, ix, bottom + 4);
    cairo_close_path(cr);
    paintOutlined(cr, darker(palette::buttonRed, 0.2), top, bottom);
  }
  roundedRectPath(cr, x0 + 14, top, x1 - x0 - 28, bottom - top - 2, 6);
  paintOutlined(cr, palette::buttonRed, top, bottom);
  const char* text = "World complete!";
  Lettering style;
  style.fill = palette::banana;
  style.size = fitWordsSize(cr, text, x1 - x0 - 60, bottom - top - 6, 28);
  drawWords(cr, text, (x0 + x1) / 2, (top + bottom) / 2 - 1, style);
  drawSparkle(cr, x0 + 24, top + 4, 6);
  drawSparkle(cr, x1 - 22, bottom - 4, 5);
}

}  // namespace

void addEndScreenPictures(PictureList& list) {
  list.push_back({"pimletsmile", 150, 150, happyPimlet(1)});
  list.push_back({"pimletcry", 150, 150, cryingPimlet(1)});
  // Worlds 2 and 3 dress the same pimlets; the level grid's goal tile shows the smiling ones too.
  for (int world : {2, 3}) {
    list.push_back({"pimletsmile" + std::to_string(world), 150, 150, happyPimlet(world)});
    list.push_back({"pimletcry" + std::to_string(world), 150, 150, cryingPimlet(world)});
  }
  list.push_back({"pimletfailed", 150, 70, words("Level", "failed", palette::white)});
  list.push_back({"help", 300, 40, drawGuideOffer});
  list.push_back({"welldone1", 170, 70, words("Well done!", nullptr, palette::banana)});
  list.push_back({"welldone2", 170, 70, drawNewBest});
  list.push_back({"star", 50, 50, drawStar});
  list.push_back({"starempty", 50, 50, drawEmptyStar});
  list.push_back({"complete", 480, 50, drawWorldComplete});
}

}  // namespace art
