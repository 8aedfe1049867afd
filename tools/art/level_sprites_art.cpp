// The animated sheets of a vossik level: the vossik with the pimlet inside, the marker of
// the next vossik, the aiming guide, the blast of a shot and the fire button.
//
// The level shows every sheet at half size, so each frame is drawn in half-size units
// (a 80 x 140 frame as 40 x 70) and keeps the one outline weight on screen.

#include <cmath>
#include <functional>
#include <string>

#include "button.h"
#include "lettering.h"
#include "picture_registry.h"
#include "little_pimlet.h"
#include "pimlet_outfits.h"
#include "props.h"

namespace art {

namespace {

/// Calls `draw(cr, frame)` for frames 1..count of a sheet of `columns` columns, each frame
/// clipped to its cell and scaled so that it draws in units of `unit` (frame / unit).
void forEachFrame(cairo_t* cr, double frameW, double frameH, int columns, int count, double unit,
                  const std::function<void(cairo_t*, int frame)>& draw) {
  for (int i = 0; i < count; ++i) {
    cairo_save(cr);
    cairo_translate(cr, (i % columns) * frameW, (i / columns) * frameH);
    cairo_rectangle(cr, 0, 0, frameW, frameH);
    cairo_clip(cr);
    cairo_scale(cr, 1 / unit, 1 / unit);
    cairo_new_path(cr);
    draw(cr, i + 1);
    cairo_restore(cr);
  }
}

// ---- what each world changes in its vossik and marker sheets ----

struct SheetLook {
  VossikLook vossik;
  PimletPainter pimlet;
  double headRadius;  ///< the peeking pimlet's head (its outfit must stay inside the frame)
  Colour glow, arcs, arrows;  ///< the marker of the next vossik
};

const SheetLook& sheetLook(int world) {
  static const SheetLook looks[] = {
      {VossikLook{}, drawPimlet, 8.1, palette::sunGlow, palette::banana, palette::orange},
      // Outer space: a violet barrel with steel hoops and glowing studs; a helmeted pimlet;
      // a cool cyan marker with coral arrows.
      {VossikLook{.body = lighter(palette::buttonPurple, 0.05), .seams = darker(palette::buttonPurple, 0.45),
                  .bands = lighter(palette::metal, 0.25), .rim = darker(palette::buttonPurple, 0.4),
                  .trim = VossikLook::Trim::Lights},
       drawSpacePimlet, 6.75, lighter(palette::skyMid, 0.3), lighter(palette::skyMid, 0.35), palette::coral},
      // Winter: a dark wooden barrel with red hoops, snow on its rim and icicles; a pimlet in
      // its bobble hat; an icy white marker with blue arrows.
      {VossikLook{.body = darker(palette::wood, 0.12), .seams = darker(palette::woodDark, 0.2),
                  .bands = palette::buttonRed, .rim = darker(palette::woodDark, 0.1), .trim = VossikLook::Trim::Snow},
       drawWinterPimlet, 7.2, palette::white, palette::white, palette::buttonBlue},
  };
  return looks[(world - 1) % 3];
}

// ---- the vossik: 40 x 70 units, its turning centre at (20, 35) ----

constexpr double kVossikX = 20;
constexpr double kBarrelY = 38;       // the barrel sits a little low, leaving room above
constexpr double kBarrelHeight = 46;  // so the mouth is at y 15, 20 above the centre
constexpr double kMouthY = kBarrelY - kBarrelHeight / 2;
constexpr double kPeekY = 14;  // the head's centre when the pimlet looks out

// drawVossik's mouth: the rim ellipse and the dark opening inside it.
constexpr double kRimRx = kBarrelHeight * 0.36 * 0.85, kRimRy = kBarrelHeight * 0.1;
constexpr double kHoleRx = kBarrelHeight * 0.36 * 0.62, kHoleRy = kBarrelHeight * 0.062;
constexpr double kHoleY = kMouthY + kBarrelHeight * 0.015;

struct PeekPose {
  double lookX, lookY;
  bool eyesOpen;
  double bob;  // points down
};

// One look round every 1.8 s: ahead, left, ahead (up), right, ahead, a blink.
constexpr PeekPose kPeek[9] = {{0, -0.3, true, 0},    {-0.75, -0.1, true, 0}, {-0.75, -0.1, true, 0.6},
                               {0, -0.6, true, 0},    {0.75, -0.1, true, 0},  {0.75, -0.1, true, 0.6},
                               {0, -0.3, true, 0},    {0, -0.3, false, 0.4},  {0, -0.3, true, 0}};

// The pimlet in the mouth, its head centred at headY: hidden by the barrel's front wall,
// seen above the rim and through the opening.
void drawPimletInMouth(cairo_t* cr, double headY, const PeekPose& pose, bool hands, const SheetLook& sheet) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, -10, 40, kMouthY + 10);
  ellipsePath(cr, kVossikX, kHoleY, kHoleRx, kHoleRy);
  cairo_clip(cr);
  PimletLook look;
  look.lookX = pose.lookX;
  look.lookY = pose.lookY;
  look.eyesOpen = pose.eyesOpen;
  look.mouthOpen = false;
  drawLittlePimlet(cr, kVossikX, headY, sheet.headRadius, look, true, sheet.pimlet);
  cairo_restore(cr);
  // The front half of the rim passes in front of the pimlet.
  cairo_save(cr);
  cairo_rectangle(cr, 0, kHoleY, 40, 40);
  cairo_clip(cr);
  ellipsePath(cr, kVossikX, kMouthY, kRimRx, kRimRy);
  ellipsePath(cr, kVossikX, kHoleY, kHoleRx, kHoleRy);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColour(cr, sheet.vossik.rim);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  ellipsePath(cr, kVossikX, kMouthY, kRimRx, kRimRy);
  ellipsePath(cr, kVossikX, kHoleY, kHoleRx, kHoleRy);
  strokeOutline(cr);
  cairo_new_path(cr);
  cairo_restore(cr);
  if (hands) {
    // Two little hands holding the rim.
    for (int side = -1; side <= 1; side += 2) {
      const double hx = kVossikX + side * 8.5, hy = kHoleY + 2.2;
      circlePath(cr, hx, hy, 2.6);
      paintOutlined(cr, palette::fur, hy - 2.6, hy + 2.6);
      circlePath(cr, hx, hy + 0.3, 1.3);
      setColour(cr, palette::furLight);
      cairo_fill(cr);
    }
  }
}

void drawVossikFrame(cairo_t* cr, int frame, const SheetLook& sheet) {
  drawVossik(cr, kVossikX, kBarrelY, kBarrelHeight, 0, sheet.vossik);
  if (frame == 1) return;  // "empty"
  if (frame <= 10) {       // "pimlet": looking out, looping
    const PeekPose& pose = kPeek[frame - 2];
    drawPimletInMouth(cr, kPeekY + pose.bob, pose, true, sheet);
    return;
  }
  // "raise": ten frames from hidden to looking out, fast then settling.
  const double u = (frame - 10) / 10.0;
  const double rise = 1 - (1 - u) * (1 - u);
  const double hiddenY = kMouthY + sheet.headRadius * 1.6 * (sheet.pimlet == drawPimlet ? 1 : 1.5);
  const double headY = hiddenY + (kPeekY - hiddenY) * rise;
  drawPimletInMouth(cr, headY, kPeek[0], frame >= 18, sheet);
}

// ---- the marker of the next vossik: 40 x 70 units, over the vossik's mouth ----

void drawTargetFrame(cairo_t* cr, int frame, const SheetLook& sheet) {
  // The ring pulses round the mouth; at its widest its arcs and glow still clear the
  // frame's top edge.
  const double cx = kVossikX, cy = 18;
  const double radii[4] = {12.5, 13.75, 15, 13.75};
  const double glow[4] = {0.35, 0.5, 0.65, 0.5};
  const double r = radii[frame - 1];
  // A soft glowing ring, clear in the middle so the mouth stays in sight.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r - 5, cx, cy, r + 2.5);
  const Colour b = sheet.glow;
  cairo_pattern_add_color_stop_rgba(g, 0.0, b.r, b.g, b.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.6, b.r, b.g, b.b, glow[frame - 1]);
  cairo_pattern_add_color_stop_rgba(g, 1.0, b.r, b.g, b.b, 0);
  circlePath(cr, cx, cy, r + 2.5);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Four arcs turning a quarter of their spacing each frame, and four arrows pointing in.
  const double turn = (frame - 1) * M_PI / 8;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 4; ++i) {
      const double a = turn + i * M_PI / 2;
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, r, a - 0.42, a + 0.42);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, pass == 0 ? palette::navy : sheet.arcs);
    cairo_set_line_width(cr, pass == 0 ? 4.6 : 2.2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 4; ++i) {
    const double a = turn + M_PI / 4 + i * M_PI / 2;
    const double ox = std::cos(a), oy = std::sin(a), px = -oy, py = ox;
    const double tip = r - 4.5, base = r + 0.5;
    cairo_move_to(cr, cx + ox * tip, cy + oy * tip);
    cairo_line_to(cr, cx + ox * base + px * 2.6, cy + oy * base + py * 2.6);
    cairo_line_to(cr, cx + ox * base - px * 2.6, cy + oy * base - py * 2.6);
    cairo_close_path(cr);
    setColour(cr, sheet.arrows);
    cairo_fill_preserve(cr);
    setColour(cr, palette::navy);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

// ---- the aiming guide: 5 x 200 units, from the vossik's centre (bottom) up its aim ----

void drawAimerFrame(cairo_t* cr, int frame) {
  const double spacing = 10, shift = (frame - 1) * spacing / 10;
  for (double d = 4 + shift; d < 198; d += spacing) {
    const double y = 200 - d;
    const double fade = 1 - 0.7 * d / 200;
    const double r = 1.7 - 0.5 * d / 200;
    circlePath(cr, 2.5, y, r);
    setColour(cr, withAlpha(palette::white, fade));
    cairo_fill_preserve(cr);
    setColour(cr, withAlpha(palette::navy, fade * 0.85));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

// ---- the blast of a shot: 40 x 70 units, bursting from the vossik's mouth ----

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  for (int i = 0; i < 2 * points; ++i) {
    const double a = turn + i * M_PI / points - M_PI / 2;
    const double r = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void drawSmokePuff(cairo_t* cr, double x, double y, double r, double alpha) {
  circlePath(cr, x, y, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - r, 0, y + r);
  const Colour s = palette::cloudShade;
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, s.r, s.g, s.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColour(cr, withAlpha(palette::navy, alpha * 0.7));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void drawExplosionFrame(cairo_t* cr, int frame) {
  const double cx = kVossikX, cy = kMouthY;
  const int f = frame - 1;
  // Smoke rolls out to the sides and up from frame 3 on.
  if (f >= 2) {
    const double s = (f - 2) / 7.0;
    const double alpha = 1 - 0.75 * s;
    const double angles[] = {-90, -135, -45, -170, -10};
    const double reach[] = {0.6, 0.9, 0.9, 1.0, 1.0};
    for (int i = 0; i < 5; ++i) {
      const double a = angles[i] * M_PI / 180;
      const double d = (3 + 9 * s) * reach[i];
      drawSmokePuff(cr, cx + d * std::cos(a), cy + 1 + d * std::sin(a), 3 + 3.5 * s, alpha);
    }
  }
  // The flash: quick to grow, gone by frame 6; its top point stays inside the frame.
  const double flash[] = {7, 11, 12.75, 11.5, 8.5};
  if (f < 5) {
    const double R = flash[f];
    const double a = f < 3 ? 1.0 : 0.75;
    starPath(cr, cx, cy - 1, R, R * 0.55, 8, f * 0.2);
    setColour(cr, withAlpha(palette::orange, a));
    cairo_fill_preserve(cr);
    setColour(cr, withAlpha(palette::navy, a));
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    starPath(cr, cx, cy - 1, R * 0.68, R * 0.4, 8, f * 0.2 + 0.2);
    setColour(cr, withAlpha(palette::banana, a));
    cairo_fill(cr);
    circlePath(cr, cx, cy - 1, R * 0.28);
    setColour(cr, withAlpha(palette::white, a));
    cairo_fill(cr);
  }
  // Sparks fly out and fade.
  if (f >= 1 && f <= 6) {
    const double s = (f - 1) / 5.0;
    for (int i = 0; i < 6; ++i) {
      const double a = (-90 + (i - 2.5) * 34) * M_PI / 180;
      const double d = 8 + 5 * s;
      circlePath(cr, cx + d * std::cos(a), cy - 1 + d * std::sin(a), 1.4 * (1 - 0.5 * s));
      setColour(cr, withAlpha(i % 2 ? palette::banana : palette::white, 1 - 0.8 * s));
      cairo_fill(cr);
    }
  }
}

// ---- the fire button: 80 x 80 units; armed, then disarmed ----

void drawFireFrame(cairo_t* cr, int frame) {
  const bool armed = frame == 1;
  drawRoundButtonAt(cr, 40, 40, 37, armed ? palette::buttonRed : palette::buttonGrey);
  // A burst over the word, the way the vossik fires.
  starPath(cr, 40, 27, 13, 7, 8, 0);
  setColour(cr, withAlpha(palette::navy, 0.35));
  cairo_save(cr);
  cairo_translate(cr, 0, 1.2);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  starPath(cr, 40, 27, 13, 7, 8, 0);
  setColour(cr, armed ? palette::banana : lighter(palette::buttonGrey, 0.45));
  cairo_fill_preserve(cr);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  Lettering words;
  words.size = fitWordsSize(cr, "FIRE", 52, 24, 22);
  words.fill = armed ? palette::white : lighter(palette::buttonGrey, 0.55);
  words.outline = armed ? palette::navy : darker(palette::buttonGrey, 0.45);
  drawWords(cr, "FIRE", 40, 51, words);
}

DrawFunction sheet(double frameW, double frameH, int columns, int count, double unit,
                   std::function<void(cairo_t*, int)> frame) {
  return [=](cairo_t* cr, double, double) { forEachFrame(cr, frameW, frameH, columns, count, unit, frame); };
}

/// A frame painter of world `world`'s look.
std::function<void(cairo_t*, int)> ofWorld(void (*frame)(cairo_t*, int, const SheetLook&), int world) {
  return [frame, world](cairo_t* cr, int f) { frame(cr, f, sheetLook(world)); };
}

}  // namespace

void addLevelSpritePictures(PictureList& list) {
  // Sheets: frame size x columns and rows (LEVEL_ART.md).
  list.push_back({"vossik", 80 * 5, 140 * 4, sheet(80, 140, 5, 20, 0.5, ofWorld(drawVossikFrame, 1))});
  list.push_back({"target1", 80 * 4, 140, sheet(80, 140, 4, 4, 0.5, ofWorld(drawTargetFrame, 1))});
  // Worlds 2 and 3: the same frames and sequences in their own looks.
  for (int world : {2, 3}) {
    const std::string n = std::to_string(world);
    list.push_back({"vossik" + n, 80 * 5, 140 * 4, sheet(80, 140, 5, 20, 0.5, ofWorld(drawVossikFrame, world))});
    list.push_back({"target" + n, 80 * 4, 140, sheet(80, 140, 4, 4, 0.5, ofWorld(drawTargetFrame, world))});
  }
  list.push_back({"aimer", 10 * 10, 400, sheet(10, 400, 10, 10, 0.5, drawAimerFrame)});
  list.push_back({"explosion", 80 * 5, 140 * 2, sheet(80, 140, 5, 10, 0.5, drawExplosionFrame)});
  list.push_back({"fire", 160 * 2, 160, sheet(160, 160, 2, 2, 0.5, drawFireFrame)});
}

}  // namespace art
