// The things of a vossik level's world: the flying pimlet, logs and log structures, the
// balloon, the banana, the unseen touch handle and ceiling line, and the night sky.
//
// Pictures whose bodies the level builds from their size are drawn to fill that body:
// logs edge to edge, the balloon round its centre, the banana across its 40 x 20 middle.

#include <cmath>
#include <cstdint>

#include "picture_registry.h"
#include "little_pimlet.h"
#include "props.h"
#include "wood.h"

namespace art {

namespace {

void drawFlyingPimlet(cairo_t* cr, double w, double h) {
  // Its body is a circle of radius 15 round the centre; ears and tuft reach the edge.
  PimletLook look;
  look.lookY = -0.6;
  look.mouthOpen = true;
  drawLittlePimlet(cr, w / 2, h / 2 + 0.5, 14, look);
}

DrawFunction log(LogMarking marking) {
  return [=](cairo_t* cr, double w, double h) { drawLog(cr, 0, 0, w, h, marking); };
}

DrawFunction structure(const std::vector<Plank>* planks, std::vector<int> order,
                       std::vector<OutlinePoint> nails) {
  return [=](cairo_t* cr, double w, double h) {
    for (int i : order) drawPlank(cr, (*planks)[i], w / 2, h / 2, palette::wood);
    for (const OutlinePoint& n : nails) drawNail(cr, w / 2 + n.x, h / 2 + n.y, 2.2);
  };
}

void drawBalloon(cairo_t* cr, double w, double h) {
  // The round part centred on the picture's centre, where its sensor circle lies.
  const double cx = w / 2, cy = h / 2 - 1.5, rx = 15.5, ry = 16.5;
  // String and knot below.
  cairo_move_to(cr, cx, cy + ry + 2);
  cairo_curve_to(cr, cx - 2.5, cy + ry + 4, cx + 2.5, cy + ry + 5, cx + 0.5, h - 0.5);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 2.8, cy + ry + 3.2);
  cairo_line_to(cr, cx + 2.8, cy + ry + 3.2);
  cairo_line_to(cr, cx, cy + ry - 1);
  cairo_close_path(cr);
  paintFlatOutlined(cr, darker(palette::coral, 0.15));
  ellipsePath(cr, cx, cy, rx, ry);
  paintOutlined(cr, palette::coral, cy - ry, cy + ry);
  glossHighlight(cr, cx - 5, cy - 8, 6, 4.5, 0.75);
  circlePath(cr, cx + 7, cy + 5, 1.6);
  setColour(cr, withAlpha(palette::white, 0.5));
  cairo_fill(cr);
}

void drawBananaPrize(cairo_t* cr, double w, double h) {
  // The banana fills the 40 x 20 body across the middle; a sparkle says "goal".
  drawBanana(cr, w / 2, h / 2 - 2, 46, -6);
  const double sx = w - 8, sy = 7;
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, sx, sy - 5);
    cairo_line_to(cr, sx + 1.2, sy - 1.2);
    cairo_line_to(cr, sx + 5, sy);
    cairo_line_to(cr, sx + 1.2, sy + 1.2);
    cairo_line_to(cr, sx, sy + 5);
    cairo_line_to(cr, sx - 1.2, sy + 1.2);
    cairo_line_to(cr, sx - 5, sy);
    cairo_line_to(cr, sx - 1.2, sy - 1.2);
    cairo_close_path(cr);
    if (i == 0) {
      setColour(cr, palette::navy);
      cairo_set_line_width(cr, 1.6);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    } else {
      setColour(cr, palette::white);
      cairo_fill(cr);
    }
  }
}

void drawTouchHandle(cairo_t* cr, double w, double h) {
  // The level shows it at alpha 0.01: a soft glow, should it ever be seen.
  roundedRectPath(cr, 2, 2, w - 4, h - 4, (w - 4) / 2);
  setColour(cr, withAlpha(palette::white, 0.35));
  cairo_fill_preserve(cr);
  setColour(cr, withAlpha(palette::banana, 0.8));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void drawCeilingLine(cairo_t* cr, double w, double h) {
  // The top of the level: an unseen wall (alpha 0.01), drawn as a red dashed line.
  cairo_rectangle(cr, 0, h / 2 - 6, w, 12);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, h / 2 - 6, 0, h / 2 + 6);
  const Colour r = palette::buttonRed;
  cairo_pattern_add_color_stop_rgba(p, 0, r.r, r.g, r.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, r.r, r.g, r.b, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, r.r, r.g, r.b, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  const double dash[] = {14, 8};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, 0, h / 2);
  cairo_line_to(cr, w, h / 2);
  setColour(cr, palette::buttonRed);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// ---- the night sky: drawn at its own size, 480 x 320, over the darkened backdrop ----

constexpr double kMoonX = 72, kMoonY = 52, kMoonRadius = 20;

void drawTwinkle(cairo_t* cr, double x, double y, double r, double alpha) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
  cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
  cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
  cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
  cairo_close_path(cr);
  setColour(cr, withAlpha(palette::cream, alpha));
  cairo_fill(cr);
}

void drawNightStars(cairo_t* cr, double w, double h) {
  // A fixed scatter, thicker toward the top where no scenery covers the sky.
  std::uint32_t seed = 20241;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / double(1 << 24);
  };
  for (int i = 0; i < 110; ++i) {
    const double x = next() * w;
    const double y = std::pow(next(), 1.6) * h * 0.85;
    const double size = next();
    const double alpha = 0.55 + 0.45 * next();
    if (std::hypot(x - kMoonX, y - kMoonY) < 2.2 * kMoonRadius) continue;  // the moon's glow
    if (size > 0.86) {
      drawTwinkle(cr, x, y, 4 + 3 * next(), alpha);
    } else {
      circlePath(cr, x, y, 0.7 + 1.1 * size);
      setColour(cr, withAlpha(size > 0.5 ? palette::cream : palette::white, alpha));
      cairo_fill(cr);
    }
  }
  // A crescent moon with a soft halo.
  const double mx = kMoonX, my = kMoonY, mr = kMoonRadius;
  cairo_pattern_t* g = cairo_pattern_create_radial(mx, my, mr * 0.8, mx, my, mr * 2.4);
  const Colour c = palette::cream;
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  circlePath(cr, mx, my, mr * 2.4);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The crescent: a lit disc with a second disc cut out of it; far away, so no navy edge.
  cairo_push_group(cr);
  circlePath(cr, mx, my, mr);
  fillTopLit(cr, palette::cream, my - mr, my + mr);
  cairo_new_path(cr);
  circlePath(cr, mx + mr * 0.5, my - mr * 0.3, mr * 0.85);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

}  // namespace

void addLevelPictures(PictureList& list) {
  list.push_back({"pimlet", 40, 40, drawFlyingPimlet});
  list.push_back({"log", 15, 80, log(LogMarking::None)});
  list.push_back({"log2", 15, 80, log(LogMarking::Turn)});
  list.push_back({"log3", 15, 80, log(LogMarking::Slide)});
  list.push_back({"loglong", 16, 175, log(LogMarking::None)});
  // Planks are drawn back to front; nails sit where they are joined.
  list.push_back({"level9logs", 250, 90,
                  structure(&outline::level9Logs, {1, 2, 0}, {{115, -38}, {-45, -38}})});
  list.push_back({"level10logs", 250, 100,
                  structure(&outline::level10Logs, {0, 1, 2, 3}, {{-63, -34}, {62, -34}})});
  list.push_back({"logcross", 200, 200, structure(&outline::logCrossDrawn, {0, 1}, {{0, 0}})});
  list.push_back({"level19log", 120, 90,
                  structure(&outline::level19Log, {1, 2, 0}, {{-52.5, -38}, {50.5, -38}})});
  list.push_back({"baloon", 40, 40, drawBalloon});
  list.push_back({"banana", 50, 40, drawBananaPrize});
  list.push_back({"touchlog", 30, 80, drawTouchHandle});
  list.push_back({"redline", 480, 40, drawCeilingLine});
  list.push_back({"stars", 480, 320, drawNightStars});
}

}  // namespace art
