// The level grid: each world's title, the level tiles in their colours, the padlock, the
// rows of one, two and three stars, and the smiling pimlets of the goal tile.

#include <cmath>
#include <string>

#include "lettering.h"
#include "picture_registry.h"
#include "pimlet.h"
#include "world_looks.h"

namespace art {

namespace {

DrawFunction worldTitle(int world) {
  return [world](cairo_t* cr, double w, double h) {
    const std::string words = "World " + std::to_string(world) + ": " + worldLook(world).name;
    // Clear of the back button at the left end of the row.
    Lettering style{.fill = lighter(worldLook(world).accent, 0.25)};
    style.size = fitWordsSize(cr, words, 320, h - 6, 34);
    drawWords(cr, words, w / 2, h / 2, style);
  };
}

// A tile is a rounded, outlined slab lit from above. The game sets the number on its
// upper half and the stars on its lower half, so the shine stays a thin line at the top
// edge, where it does not wash out the white number.
DrawFunction tile(Colour body, bool goldRim) {
  return [=](cairo_t* cr, double w, double h) {
    const double o = kOutline / 2 + 0.5, radius = 10;
    roundedRectPath(cr, o, o + 1, w - 2 * o, h - 2 * o - 1, radius);
    setColour(cr, withAlpha(palette::navy, 0.35));
    cairo_fill(cr);
    roundedRectPath(cr, o, o, w - 2 * o, h - 2 * o - 1.5, radius);
    // Lit from above, but gently: the white number must stand out on it.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, o, 0, h - o);
    const Colour hi = lighter(body, 0.1), lo = darker(body, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The slab's thickness: a darker lip along the bottom.
    cairo_save(cr);
    roundedRectPath(cr, o, o, w - 2 * o, h - 2 * o - 1.5, radius);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, h - o - 7, w, 8);
    setColour(cr, withAlpha(darker(body, 0.35), 0.55));
    cairo_fill(cr);
    cairo_restore(cr);
    // Light rim and the shine along the top edge.
    roundedRectPath(cr, o + 2.2, o + 2.2, w - 2 * o - 4.4, h - 2 * o - 6, radius - 2);
    setColour(cr, withAlpha(lighter(body, 0.5), 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, o + radius, o + 4);
    cairo_line_to(cr, w - o - radius, o + 4);
    setColour(cr, withAlpha(palette::white, 0.55));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    roundedRectPath(cr, o, o, w - 2 * o, h - 2 * o - 1.5, radius);
    strokeOutline(cr);
    cairo_new_path(cr);
    if (!goldRim) return;
    // A won bonus level: a golden inner rim and two sparkles.
    roundedRectPath(cr, o + 2.2, o + 2.2, w - 2 * o - 4.4, h - 2 * o - 6, radius - 2);
    setColour(cr, palette::banana);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double sx : {9.0, w - 9.0}) {
      sparklePath(cr, sx, 10, 3.4, 0.8 / 3.4);
      setColour(cr, palette::banana);
      cairo_fill(cr);
    }
  };
}

void drawPadlock(cairo_t* cr, double w, double h) {
  const double o = 1.6;  // a small picture: half the outline weight
  const double bx = w * 0.16, by = h * 0.44, bw = w * 0.68, bh = h * 0.5;
  // Shackle
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.31, by + 1);
    cairo_line_to(cr, w * 0.31, h * 0.32);
    cairo_arc(cr, w / 2, h * 0.32, w * 0.19, M_PI, 2 * M_PI);
    cairo_line_to(cr, w * 0.69, by + 1);
    setColour(cr, pass == 0 ? palette::navy : lighter(palette::metal, 0.35));
    cairo_set_line_width(cr, pass == 0 ? w * 0.12 + 2 * o : w * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
  }
  // Body
  roundedRectPath(cr, bx, by, bw, bh, w * 0.1);
  fillTopLit(cr, palette::bananaDeep, by, by + bh);
  strokeOutline(cr, o);
  cairo_new_path(cr);
  glossHighlight(cr, w / 2, by + bh * 0.25, bw * 0.4, bh * 0.2, 0.5);
  // Keyhole
  circlePath(cr, w / 2, by + bh * 0.42, w * 0.065);
  cairo_move_to(cr, w / 2 - w * 0.035, by + bh * 0.45);
  cairo_line_to(cr, w / 2 + w * 0.035, by + bh * 0.45);
  cairo_line_to(cr, w / 2 + w * 0.05, by + bh * 0.78);
  cairo_line_to(cr, w / 2 - w * 0.05, by + bh * 0.78);
  cairo_close_path(cr);
  setColour(cr, palette::navy);
  cairo_fill(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = i % 2 ? r * 0.46 : r;
    if (i == 0)
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

// Three star places along the lower part of the tile, the middle one a little higher and
// larger; `lit` of them shine gold, the rest are dim.
DrawFunction starRow(int lit) {
  return [lit](cairo_t* cr, double w, double h) {
    struct Place {
      double x, y, r;
    };
    const Place places[] = {{w * 0.24, h * 0.76, 7}, {w * 0.5, h * 0.7, 8.5}, {w * 0.76, h * 0.76, 7}};
    for (int i = 0; i < 3; ++i) {
      const Place& p = places[i];
      starPath(cr, p.x, p.y, p.r);
      if (i < lit) {
        fillTopLit(cr, palette::banana, p.y - p.r, p.y + p.r);
        setColour(cr, palette::navy);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
      } else {
        setColour(cr, withAlpha(palette::navy, 0.4));
        cairo_fill_preserve(cr);
        setColour(cr, withAlpha(palette::white, 0.5));
        cairo_set_line_width(cr, 1.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
      }
    }
  };
}

// The pimlet grinning over the goal banana, dressed for its world. The level grid shows
// it at 50 x 50; the win screens of worlds 2 and 3 show their pictures at 150 x 150, so
// those are drawn at that size.
// World 1's goal-tile pimlet; worlds 2 and 3 show their win screens' smiling pimlets
// (end_screen_art.cpp), which the game asks for by the same names.
void drawGoalPimlet(cairo_t* cr, double w, double) {
  PimletLook look;
  look.arms = PimletLook::Arms::Waving;
  look.lookY = 0.2;
  const double k = w / 50;  // laid out in 50-point units
  drawPimlet(cr, 25 * k, 30 * k, 14 * k, look);
}

}  // namespace

void addGridPictures(PictureList& list) {
  for (int w = 1; w <= 3; ++w) list.push_back({"world" + std::to_string(w) + "title", 480, 50, worldTitle(w)});
  list.push_back({"levelblue", 50, 40, tile(palette::buttonBlue, false)});
  list.push_back({"levelgrey", 50, 40, tile(palette::buttonGrey, false)});
  list.push_back({"levelpurple", 50, 40, tile(palette::buttonPurple, false)});
  list.push_back({"levelbonus", 50, 40, tile(palette::buttonPurple, true)});
  list.push_back({"padlock", 30, 30, drawPadlock});
  for (int n = 1; n <= 3; ++n) list.push_back({"star" + std::to_string(n), 50, 40, starRow(n)});
  list.push_back({"pimletsmile1", 50, 50, drawGoalPimlet});
}

}  // namespace art
