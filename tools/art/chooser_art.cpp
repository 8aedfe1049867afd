// The world chooser: the three world backdrops (the level grid shows them too), the title
// "Choose a world" and the three world cards.

#include <string>

#include "lettering.h"
#include "picture_registry.h"
#include "pimlet.h"
#include "pimlet_outfits.h"
#include "props.h"
#include "world_looks.h"
#include "world_scenery.h"

namespace art {

namespace {

DrawFunction backdrop(int world) {
  return [world](cairo_t* cr, double w, double h) { worldLook(world).paintBackdrop(cr, w, h); };
}

void drawChooserTitle(cairo_t* cr, double w, double h) {
  // The back button sits at the left end of the row: the words keep clear of it.
  Lettering style{.fill = palette::banana};
  style.size = fitWordsSize(cr, "Choose a world", 320, h - 6, 36);
  drawWords(cr, "Choose a world", w / 2, h / 2, style);
}

// What stands in each card's window, in the window's own 174-point square.
void drawCardHero(cairo_t* cr, int world, double s) {
  PimletLook look;
  look.arms = PimletLook::Arms::Waving;
  look.lookY = -0.3;
  switch (world) {
    case 1:
      drawVossik(cr, s * 0.8, s * 0.62, 44, 20);
      drawPimlet(cr, s * 0.42, s * 0.6, 26, look);
      drawBanana(cr, s * 0.8, s * 0.36, 30, -20);
      break;
    case 2:
      drawPlanet(cr, s * 0.13, s * 0.47, 9, palette::orange, true);
      drawRocket(cr, s * 0.82, s * 0.6, 52, 30);
      drawSpacePimlet(cr, s * 0.42, s * 0.6, 22, look);
      break;
    default:
      drawSnowman(cr, s * 0.8, s * 0.86, 58);
      drawWinterPimlet(cr, s * 0.42, s * 0.6, 25, look);
      break;
  }
}

DrawFunction card(int world) {
  return [world](cairo_t* cr, double w, double h) {
    const WorldLook& look = worldLook(world);
    const double m = kOutline / 2 + 1, radius = 26;
    // Shadow, then the frame in the world's colour.
    roundedRectPath(cr, m + 3, m + 4, w - 2 * m - 3, h - 2 * m - 4, radius);
    setColour(cr, withAlpha(palette::navy, 0.3));
    cairo_fill(cr);
    roundedRectPath(cr, m, m, w - 2 * m - 3, h - 2 * m - 4, radius);
    paintOutlined(cr, look.accent, m, h);
    // The window onto the world.
    const double inset = 11, ww = w - 2 * inset - 3, wh = h - 2 * inset - 4;
    cairo_save(cr);
    roundedRectPath(cr, inset, inset, ww, wh, radius - 8);
    cairo_clip(cr);
    cairo_translate(cr, inset, inset);
    look.paint(cr, ww, wh);
    drawCardHero(cr, world, ww);
    cairo_restore(cr);
    roundedRectPath(cr, inset, inset, ww, wh, radius - 8);
    strokeOutline(cr);
    cairo_new_path(cr);

    // "World N" across the top of the window and the world's name on a ribbon below.
    const std::string title = "World " + std::to_string(world);
    Lettering big{.size = 30};
    drawWords(cr, title, ww / 2 + inset, inset + 24, big);
    const double rw = ww - 20, rh = 30, rx = inset + 10, ry = inset + wh - rh - 8;
    roundedRectPath(cr, rx, ry, rw, rh, 12);
    paintOutlined(cr, darker(look.accent, 0.12), ry, ry + rh);
    Lettering name;
    name.size = fitWordsSize(cr, look.name, rw - 14, rh - 4, 19);
    drawWords(cr, look.name, rx + rw / 2, ry + rh / 2, name);
  };
}

}  // namespace

void addChooserPictures(PictureList& list) {
  for (int w = 1; w <= 3; ++w) list.push_back({"world" + std::to_string(w) + "bg", 480, 320, backdrop(w), true});
  list.push_back({"selecttitle", 480, 50, drawChooserTitle});
  for (int w = 1; w <= 3; ++w) list.push_back({"world" + std::to_string(w), 200, 200, card(w)});
}

}  // namespace art
