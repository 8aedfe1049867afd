// The world intros: the pimlet that looks up, the big banana and its sparkle, the thought
// bubbles of world 1, the sky road and the rocket pimlet of world 2, the snowy land and
// the plane of world 3, and the skip button.
//
// The intros show their sheets at half size, so each frame is drawn in half-size units
// (a 300 x 300 frame as 150 x 150) and keeps the one outline weight on screen.

#include <cmath>
#include <functional>

#include "button.h"
#include "icons.h"
#include "little_pimlet.h"
#include "picture_registry.h"
#include "pimlet.h"
#include "pimlet_outfits.h"
#include "props.h"
#include "scenery.h"
#include "world_scenery.h"

namespace art {

namespace {

/// Frames 1..count side by side, each clipped to its cell and drawn in half-size units.
DrawFunction halfSizeSheet(double frameW, double frameH, int count, std::function<void(cairo_t*, int frame)> frame) {
  return [=](cairo_t* cr, double, double) {
    for (int i = 0; i < count; ++i) {
      cairo_save(cr);
      cairo_translate(cr, i * frameW, 0);
      cairo_rectangle(cr, 0, 0, frameW, frameH);
      cairo_clip(cr);
      cairo_scale(cr, 2, 2);
      cairo_new_path(cr);
      frame(cr, i + 1);
      cairo_restore(cr);
    }
  };
}

void softGlow(cairo_t* cr, double cx, double cy, double r, Colour c, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  circlePath(cr, cx, cy, r);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// ---- the pimlet that looks up: 150 x 150 units; "Look", "Blink", "LookUp" ----

PimletLook introLook(int frame) {
  PimletLook look;
  look.eyesOpen = frame != 2;
  look.lookX = frame == 3 ? 0.25 : 0.35;
  look.lookY = frame == 3 ? -0.95 : 0.05;
  look.mouthOpen = frame != 2;
  look.arms = PimletLook::Arms::Down;
  return look;
}

void drawIntroPimletFrame(cairo_t* cr, int frame) { drawPimlet(cr, 75, 82, 44, introLook(frame)); }
void drawWinterIntroPimletFrame(cairo_t* cr, int frame) { drawWinterPimlet(cr, 75, 84, 42, introLook(frame)); }

// ---- the big banana and its sparkle ----

void drawBigBanana(cairo_t* cr, double w, double h) {
  softGlow(cr, w / 2, h / 2, h * 0.5, palette::sunGlow, 0.8);
  drawBanana(cr, w / 2, h / 2 + 2, w * 0.82, -12);
}

// 150 x 100 units around the banana: stars twinkle in turn round it.
void drawSparkleFrame(cairo_t* cr, int frame) {
  struct Twinkle {
    double x, y, r;
  };
  const Twinkle twinkles[] = {{22, 22, 11}, {128, 30, 9}, {118, 82, 12}, {34, 78, 8}, {75, 10, 7}, {142, 60, 6}};
  softGlow(cr, 75, 50, 62, palette::sunGlow, 0.35 + 0.1 * (frame % 2));
  for (int i = 0; i < 6; ++i) {
    // Each star grows and shrinks over the four frames, a frame apart from its neighbour.
    const double phase = std::fmod(frame - 1 + i, 4.0) / 4.0;
    const double k = 0.35 + 0.65 * std::sin(phase * M_PI);
    const Twinkle& t = twinkles[i];
    softGlow(cr, t.x, t.y, t.r * 1.5 * k, palette::sunGlow, 0.8);
    sparklePath(cr, t.x, t.y, t.r * k, 0.24);
    setColour(cr, palette::white);
    cairo_fill_preserve(cr);
    setColour(cr, withAlpha(palette::bananaDeep, 0.9));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

// ---- world 1's dream: thought bubbles, the light bulb, the pimlet with its banana ----

void drawBubble(cairo_t* cr, double w, double h) {
  const double r = w / 2 - kOutline;
  if (w < 100) {
    circlePath(cr, w / 2, h / 2, r);
  } else {
    // The big bubble is a puffy cloud of round lobes outlined as one shape.
    const int lobes = 9;
    for (int i = 0; i < lobes; ++i) {
      const double a = i * 2 * M_PI / lobes;
      cairo_new_sub_path(cr);
      cairo_arc(cr, w / 2 + r * 0.72 * std::cos(a), h / 2 + r * 0.72 * std::sin(a), r * 0.3, 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, w / 2, h / 2, r * 0.78, 0, 2 * M_PI);
  }
  strokeOutline(cr, 2 * kOutline);
  fillTopLit(cr, lighter(palette::cloudShade, 0.5), h * 0.1, h);
  cairo_new_path(cr);
  glossHighlight(cr, w * 0.4, h * 0.3, w * 0.2, h * 0.1, 0.5);
}

void drawLightbulb(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h * 0.4, r = w * 0.27;
  softGlow(cr, cx, cy, w * 0.5, palette::sunGlow, 0.9);
  // Rays
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 7; ++i) {
    const double a = (-180 + i * 30) * M_PI / 180;
    cairo_move_to(cr, cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r * 1.3);
    cairo_line_to(cr, cx + std::cos(a) * r * 1.62, cy + std::sin(a) * r * 1.62);
  }
  setColour(cr, palette::bananaDeep);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Glass
  cairo_arc(cr, cx, cy, r, M_PI * 0.8, M_PI * 2.2);
  cairo_curve_to(cr, cx + r * 0.7, cy + r * 0.9, cx + r * 0.5, cy + r * 1.1, cx + r * 0.45, cy + r * 1.4);
  cairo_line_to(cr, cx - r * 0.45, cy + r * 1.4);
  cairo_curve_to(cr, cx - r * 0.5, cy + r * 1.1, cx - r * 0.7, cy + r * 0.9, cx + r * std::cos(M_PI * 0.8),
                 cy + r * std::sin(M_PI * 0.8));
  cairo_close_path(cr);
  paintOutlined(cr, palette::banana, cy - r, cy + r * 1.4);
  glossHighlight(cr, cx - r * 0.3, cy - r * 0.35, r * 0.3, r * 0.22, 0.7);
  // Screw base
  roundedRectPath(cr, cx - r * 0.5, cy + r * 1.4, r, r * 0.6, 3);
  paintOutlined(cr, palette::metal, cy + r * 1.4, cy + r * 2);
  cairo_move_to(cr, cx - r * 0.45, cy + r * 1.7);
  cairo_line_to(cr, cx + r * 0.45, cy + r * 1.7);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Filament
  cairo_move_to(cr, cx - r * 0.3, cy + r * 0.6);
  cairo_line_to(cr, cx - r * 0.15, cy + r * 0.1);
  cairo_line_to(cr, cx, cy + r * 0.5);
  cairo_line_to(cr, cx + r * 0.15, cy + r * 0.1);
  cairo_line_to(cr, cx + r * 0.3, cy + r * 0.6);
  setColour(cr, palette::orange);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void drawPimletWithBanana(cairo_t* cr, double w, double h) {
  PimletLook look;
  look.lookX = 0.6;
  look.lookY = -0.2;
  look.arms = PimletLook::Arms::Down;
  drawPimlet(cr, w * 0.4, h * 0.55, w * 0.22, look);
  drawBanana(cr, w * 0.72, h * 0.58, w * 0.42, -40);
}

// ---- world 2: the sky road up to the banana, and the rocket pimlet ----

void drawHighSky(cairo_t* cr, double w, double h) {
  // The day sky of the land below, a little deeper.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  const Colour top = darker(palette::skyTop, 0.15), low = palette::skyMid;
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, low.r, low.g, low.b);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  drawCloud(cr, 90, 250, 120, 50);
  drawCloud(cr, 380, 200, 100, 42);
}

// From space at the top down to the sky at the bottom, where it meets the day sky.
void drawSkyRoad(cairo_t* cr, double w, double h) {
  paintSpace(cr, w, h, 52);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, h * 0.35, 0, h);
  const Colour sky = darker(palette::skyTop, 0.15);
  cairo_pattern_add_color_stop_rgba(p, 0, sky.r, sky.g, sky.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, sky.r, sky.g, sky.b, 1);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  drawPlanet(cr, 400, 70, 34, palette::coral, true);
  drawPlanet(cr, 70, 130, 16, palette::buttonPurple, false);
  drawCloud(cr, 60, 392, 110, 40);
  drawCloud(cr, 420, 380, 120, 44);
}

// 60 x 70 units: the pimlet riding its rocket; frames 2-4 with the flame flickering.
void drawRocketPimletFrame(cairo_t* cr, int frame) {
  const double cx = 30;
  drawRocketPimletFlame(cr, cx, frame);
  // The rocket's body behind the pimlet: drawRocket's own flame hides under the nozzle.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 60, 56);
  cairo_clip(cr);
  drawRocket(cr, cx, 28, 50, 0);
  cairo_restore(cr);
  cairo_rectangle(cr, cx - 8, 50, 16, 6);
  paintOutlined(cr, palette::metal, 50, 56);
  // The pimlet rides in front, drawn in the little pimlet's bolder small-size style.
  PimletLook look;
  look.lookY = -0.8;
  look.mouthOpen = frame > 1;
  drawLittlePimlet(cr, cx, 37, 12.5, look);
}

// ---- world 3: the snowy land right of the start, and the plane ----

void drawSnowyLand(cairo_t* cr, double w, double h) {
  paintWinterSky(cr, w, h);
  drawSnowPeaks(cr, w, 210, 90, 31);
  HillBand far{.ridgeY = 235, .height = 14, .bumps = 2.0, .phase = 0.3, .bottom = h};
  drawSnowHills(cr, w, far);
  drawSnowyFir(cr, 50, hillRidgeAt(far, w, 50) + 8, 90);
  drawSnowyFir(cr, 430, hillRidgeAt(far, w, 430) + 8, 110);
  HillBand near{.ridgeY = 280, .height = 10, .bumps = 1.4, .phase = 0.7, .bottom = h};
  drawSnowman(cr, 340, hillRidgeAt(near, w, 340) + 6, 70);
  drawSnowHills(cr, w, near);
  drawSnowfall(cr, 0, 0, w, h, 70, 33);
}

void drawPlane(cairo_t* cr, double w, double h) {
  // A little propeller plane flying right, its nose at the right.
  const double cy = h * 0.52;
  // Tail fin and back wing
  cairo_move_to(cr, 28, cy - 4);
  cairo_line_to(cr, 16, cy - 34);
  cairo_line_to(cr, 34, cy - 32);
  cairo_line_to(cr, 58, cy - 6);
  cairo_close_path(cr);
  paintOutlined(cr, palette::buttonRed, cy - 34, cy);
  ellipsePath(cr, 36, cy + 2, 20, 6);
  paintOutlined(cr, darker(palette::buttonRed, 0.15), cy - 4, cy + 8);
  // Body
  cairo_move_to(cr, 22, cy - 6);
  cairo_curve_to(cr, 60, cy - 24, 140, cy - 30, 168, cy - 14);
  cairo_curve_to(cr, 180, cy - 6, 180, cy + 14, 166, cy + 20);
  cairo_curve_to(cr, 130, cy + 30, 60, cy + 20, 22, cy + 6);
  cairo_close_path(cr);
  paintOutlined(cr, palette::white, cy - 28, cy + 26);
  // A stripe along the body and the cockpit window
  cairo_save(cr);
  cairo_move_to(cr, 22, cy - 6);
  cairo_curve_to(cr, 60, cy - 24, 140, cy - 30, 168, cy - 14);
  cairo_curve_to(cr, 180, cy - 6, 180, cy + 14, 166, cy + 20);
  cairo_curve_to(cr, 130, cy + 30, 60, cy + 20, 22, cy + 6);
  cairo_close_path(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, cy + 4, w, 7);
  setColour(cr, palette::buttonBlue);
  cairo_fill(cr);
  cairo_restore(cr);
  ellipsePath(cr, 128, cy - 14, 16, 9);
  paintOutlined(cr, lighter(palette::skyMid, 0.3), cy - 23, cy - 5);
  glossHighlight(cr, 124, cy - 17, 8, 3, 0.7);
  // Front wing
  roundedRectPath(cr, 76, cy + 4, 70, 13, 6);
  paintOutlined(cr, palette::buttonRed, cy + 4, cy + 17);
  // Nose and propeller
  circlePath(cr, 176, cy + 3, 7);
  paintOutlined(cr, palette::banana, cy - 4, cy + 10);
  ellipsePath(cr, 184, cy - 15, 3.5, 16);
  ellipsePath(cr, 184, cy + 21, 3.5, 16);
  paintOutlined(cr, palette::metal, cy - 31, cy + 37);
}

// ---- the skip button: a green round button with a "skip ahead" mark ----

void drawSkipIcon(cairo_t* cr, double cx, double cy, double s) {
  const double h = s * 0.42, tw = s * 0.34;
  for (int i = 0; i < 2; ++i) {
    const double x0 = cx - s * 0.42 + i * tw;
    cairo_move_to(cr, x0, cy - h);
    cairo_line_to(cr, x0 + tw, cy);
    cairo_line_to(cr, x0, cy + h);
    cairo_close_path(cr);
  }
  cairo_rectangle(cr, cx + s * 0.27, cy - h, s * 0.13, 2 * h);
  fillIcon(cr, s);
}

void drawSkipButton(cairo_t* cr, double w, double h) {
  drawIconButton(cr, w, h, palette::buttonGreen, drawSkipIcon, 0.6);
}

}  // namespace

void addIntroPictures(PictureList& list) {
  // Sheets: 300 x 300 frames "Look", "Blink", "LookUp"; the sparkle's four 300 x 200 frames;
  // the rocket pimlet's 120 x 140 frames "Stand" and three of "Fire".
  list.push_back({"intro1", 300 * 3, 300, halfSizeSheet(300, 300, 3, drawIntroPimletFrame)});
  list.push_back({"intro2", 300 * 3, 300, halfSizeSheet(300, 300, 3, drawWinterIntroPimletFrame)});
  list.push_back({"sparkle5", 300 * 4, 200, halfSizeSheet(300, 200, 4, drawSparkleFrame)});
  list.push_back({"pimletfire2", 120 * 4, 140, halfSizeSheet(120, 140, 4, drawRocketPimletFrame)});
  list.push_back({"bigbanana", 100, 70, drawBigBanana});
  list.push_back({"bub1", 25, 25, drawBubble});
  list.push_back({"bub2", 75, 75, drawBubble});
  list.push_back({"bub3", 150, 150, drawBubble});
  list.push_back({"lightbulb", 90, 90, drawLightbulb});
  list.push_back({"pimletbanana", 80, 80, drawPimletWithBanana});
  list.push_back({"bgintro2", 480, 320, drawHighSky, true});
  list.push_back({"bgintro", 480, 400, drawSkyRoad, true});
  list.push_back({"bgintro3", 490, 320, drawSnowyLand, true});
  list.push_back({"plane", 200, 120, drawPlane});
  list.push_back({"butskip", 50, 50, drawSkipButton});
}

}  // namespace art
