// The about panel: a card with the game's name, its version, what to do and who made it.

#include "lettering.h"
#include "picture_registry.h"
#include "pimlet.h"
#include "props.h"
#include "style.h"

namespace art {

namespace {

void drawAboutCard(cairo_t* cr, double w, double h) {
  const double m = kOutline / 2 + 1;
  const double top = 14;  // room for the header ribbon to stand proud of the card
  // The card, with a soft shadow.
  roundedRectPath(cr, m + 2, top + 4, w - 2 * m - 2, h - top - m - 3, 22);
  setColour(cr, withAlpha(palette::navy, 0.25));
  cairo_fill(cr);
  roundedRectPath(cr, m, top, w - 2 * m, h - top - m - 3, 22);
  paintOutlined(cr, palette::cream, top, h);
  // Header ribbon with the panel's title.
  const double rw = 150, rh = 34, rx = (w - rw) / 2;
  roundedRectPath(cr, rx, m, rw, rh, 12);
  paintOutlined(cr, palette::coral, m, m + rh);
  Lettering heading{.size = 24};
  drawWords(cr, "About", w / 2, m + rh / 2, heading);

  Lettering name{.size = 30, .fill = palette::banana};
  drawWords(cr, "Pimlet Vossik", w / 2, 72, name);
  const Colour ink = palette::navy;
  drawPlainWords(cr, "Version 1.0", w / 2, 100, 14, withAlpha(ink, 0.75));
  const double lineSize = fitWordsSize(cr, "Shoot the pimlet from vossik to vossik", w - 120, 30, 16, 0);
  drawPlainWords(cr, "Shoot the pimlet from vossik to vossik", w / 2, 128, lineSize, ink);
  drawPlainWords(cr, "up to the banana!", w / 2, 148, lineSize, ink);
  // A divider and the credit.
  cairo_move_to(cr, 110, 168);
  cairo_line_to(cr, w - 110, 168);
  setColour(cr, withAlpha(ink, 0.25));
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  drawPlainWords(cr, "Made by Vexilor", w / 2, 188, 15, palette::furDark);

  // The pimlet and its banana keep the card company.
  PimletLook look;
  look.lookX = 0.35;
  look.lookY = -0.1;
  drawPimlet(cr, 46, h - 48, 24, look);
  drawBanana(cr, w - 44, h - 46, 40, -20);
}

}  // namespace

void addAboutPictures(PictureList& list) { list.push_back({"aboutbg", 380, 220, drawAboutCard}); }

}  // namespace art
