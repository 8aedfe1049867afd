// The title screen: sky, drifting clouds, the land at the bottom, the logo, the peeking
// pimlet and the menu buttons.

#include <cmath>

#include "button.h"
#include "icons.h"
#include "lettering.h"
#include "picture_registry.h"
#include "pimlet.h"
#include "props.h"
#include "scenery.h"

namespace art {

namespace {

void drawBackdrop(cairo_t* cr, double w, double h) { paintSky(cr, w, h); }

// Two copies sit side by side and scroll left, so every cloud that crosses an edge is drawn
// again one picture-width away: the right edge flows into the left. The screen shows only
// the picture's lower half, so the clouds float in rows 140-200.
void drawCloudStrip(cairo_t* cr, double w, double h) {
  struct Placed {
    double x, base, width, height;
  };
  const Placed clouds[] = {
      {70, 192, 118, 52}, {205, 172, 78, 34}, {320, 196, 136, 58}, {455, 178, 96, 42}};
  for (const Placed& c : clouds)
    for (double shift : {-w, 0.0, w}) drawCloud(cr, c.x + shift, c.base, c.width, c.height);
}

// The land, in picture space: the picture sits centred at screen (240, 100), so picture
// y = screen y + 125 and the land fills screen rows 200-320.
void drawMenuLand(cairo_t* cr, double w, double h) {
  const double bottom = h;
  HillBand far{.ridgeY = 352, .height = 16, .bumps = 2.2, .phase = 0.1, .bottom = bottom,
               .colour = palette::hillFar, .navyOutline = false};
  drawHills(cr, w, far);

  HillBand mid{.ridgeY = 388, .height = 14, .bumps = 1.6, .phase = 0.55, .bottom = bottom,
               .colour = palette::leafLight, .navyOutline = true};
  drawRoundTree(cr, 30, hillRidgeAt(mid, w, 30) + 6, 92);
  drawRoundTree(cr, 88, hillRidgeAt(mid, w, 88) + 6, 64);
  drawPalmTree(cr, 472, hillRidgeAt(mid, w, 472) + 6, 74, 6);
  drawHills(cr, w, mid);
  drawBush(cr, 190, hillRidgeAt(mid, w, 190) + 10, 46);
  drawBush(cr, 300, hillRidgeAt(mid, w, 300) + 12, 36);

  HillBand near{.ridgeY = 428, .height = 9, .bumps = 1.3, .phase = 0.2, .bottom = bottom,
                .colour = palette::leaf, .navyOutline = true};
  // A vossik standing in the grass, aiming up at the sky; its foot hides behind the
  // front hill.
  const double vx = 372, vy = hillRidgeAt(near, w, 372) - 14;
  drawVossik(cr, vx, vy, 46, 18);
  drawHills(cr, w, near);
  // A few flowers in the front grass.
  const double flowers[] = {60, 145, 240, 350, 430};
  for (int i = 0; i < 5; ++i) {
    const double fx = flowers[i], fy = hillRidgeAt(near, w, fx) + 12;
    for (int k = 0; k < 5; ++k) {
      const double a = k * 2 * M_PI / 5;
      circlePath(cr, fx + 3.2 * std::cos(a), fy + 3.2 * std::sin(a), 2.6);
    }
    setColour(cr, i % 2 ? palette::white : lighter(palette::coral, 0.2));
    cairo_fill(cr);
    circlePath(cr, fx, fy, 2.2);
    setColour(cr, palette::banana);
    cairo_fill(cr);
  }
}

void drawTitle(cairo_t* cr, double w, double h) {
  const char* name = "Pimlet Vossik";
  const double outline = 3.5;
  const double size = fitWordsSize(cr, name, w - 80, h - 10, 62, outline);
  const double cx = w / 2 - 16, cy = h / 2 + 2;
  // A deep navy extrusion under the letters, then the banana-gold face.
  for (int i = 5; i >= 1; --i) {
    Lettering depth{.size = size, .fill = palette::navy, .outline = palette::navy, .outlineWidth = outline, .shadow = false};
    drawWords(cr, name, cx, cy + i * 0.9, depth);
  }
  Lettering face{.size = size, .fill = palette::banana, .outline = palette::navy, .outlineWidth = outline, .shadow = false};
  drawWords(cr, name, cx, cy, face);
  // Shine across the upper half of the letters.
  useGameFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, name, &e);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  cairo_text_path(cr, name);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, w, cy - e.height * 0.05);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - e.height / 2, 0, cy);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.15);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, cy + e.height * 0.18, w, h);
  setColour(cr, withAlpha(palette::orange, 0.55));
  cairo_fill(cr);
  cairo_restore(cr);
  // The banana the pimlet is after, tucked behind the last letter.
  drawBanana(cr, cx + e.width / 2 + 25, cy - 4, 42, -18);
}

// Two 300 x 300 frames: eyes open, then the blink. The game shows the sheet at half
// size, so each frame is drawn in 150-point units to keep the outline weight on screen.
void drawMenuPimlet(cairo_t* cr, double w, double h) {
  for (int frame = 0; frame < 2; ++frame) {
    cairo_save(cr);
    cairo_translate(cr, frame * w / 2, 0);
    cairo_scale(cr, (w / 2) / 150.0, h / 150.0);
    PimletLook look;
    look.eyesOpen = frame == 0;
    look.lookY = -0.7;
    look.lookX = 0.15;
    look.arms = PimletLook::Arms::Waving;
    drawPimlet(cr, 75, 86, 42, look);
    cairo_restore(cr);
  }
}

DrawFunction iconButton(IconFunction icon, Colour body, double iconScale) {
  return [=](cairo_t* cr, double w, double h) { drawIconButton(cr, w, h, body, icon, iconScale); };
}

}  // namespace

void addMenuPictures(PictureList& list) {
  list.push_back({"bg", 480, 320, drawBackdrop, true});
  list.push_back({"clouds", 480, 320, drawCloudStrip});
  list.push_back({"bgnew", 490, 450, drawMenuLand});
  list.push_back({"title", 480, 80, drawTitle});
  list.push_back({"PimletMenu", 600, 300, drawMenuPimlet});
  list.push_back({"play", 100, 100, iconButton(drawPlayIcon, palette::buttonGreen, 0.62)});
  list.push_back({"options", 100, 100, iconButton(drawGearIcon, palette::buttonOrange, 0.66)});
  list.push_back({"butabout", 100, 100, iconButton(drawInfoIcon, palette::buttonPurple, 0.62)});
  list.push_back({"facebook", 40, 40, iconButton(drawSocialIcon, palette::buttonBlue, 0.7)});
  list.push_back({"exit", 40, 40, iconButton(drawPowerIcon, palette::buttonRed, 0.7)});
}

}  // namespace art
