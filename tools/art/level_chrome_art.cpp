// What frames play in a level: the score popups of a hop, the score bar's pause and retry
// buttons, and the buttons and title of the pause menu and the end screens.

#include <string>

#include "button.h"
#include "icons.h"
#include "level_icons.h"
#include "lettering.h"
#include "picture_registry.h"

namespace art {

namespace {

// A hop's points rising over the world: the better the hop, the warmer the colour.
DrawFunction scorePopup(const char* points, Colour fill) {
  return [=](cairo_t* cr, double w, double h) {
    const std::string words = std::string("+") + points;
    Lettering style;
    style.fill = fill;
    style.outlineWidth = 3.5;
    style.size = fitWordsSize(cr, words, w - 4, h - 6, 40, style.outlineWidth);
    drawWords(cr, words, w / 2, h / 2, style);
  };
}

DrawFunction iconButton(IconFunction icon, Colour body, double iconScale) {
  return [=](cairo_t* cr, double w, double h) { drawIconButton(cr, w, h, body, icon, iconScale); };
}

void drawSettingsTitle(cairo_t* cr, double w, double h) {
  Lettering style;
  style.fill = palette::banana;
  style.size = fitWordsSize(cr, "Settings", w - 6, h - 10, 30);
  drawWords(cr, "Settings", w / 2, h / 2, style);
}

}  // namespace

void addLevelChromePictures(PictureList& list) {
  list.push_back({"score1", 100, 50, scorePopup("1000", palette::banana)});
  list.push_back({"score2", 100, 50, scorePopup("650", palette::orange)});
  list.push_back({"score3", 100, 50, scorePopup("400", palette::leafLight)});
  list.push_back({"score4", 100, 50, scorePopup("250", palette::skyMid)});
  list.push_back({"score5", 100, 50, scorePopup("100", palette::white)});
  list.push_back({"score6", 100, 50, scorePopup("50", palette::cloudShade)});
  // The score bar's buttons.
  list.push_back({"pause", 30, 30, iconButton(drawPauseIcon, palette::buttonPurple, 0.62)});
  list.push_back({"retrybut", 30, 30, iconButton(drawRetryIcon, palette::buttonBlue, 0.7)});
  // The pause menu and the end screens.
  list.push_back({"butmenu", 50, 50, iconButton(drawMenuIcon, palette::buttonOrange, 0.62)});
  list.push_back({"butretry", 50, 50, iconButton(drawRetryIcon, palette::buttonBlue, 0.68)});
  list.push_back({"butplay", 50, 50, iconButton(drawPlayIcon, palette::buttonGreen, 0.6)});
  list.push_back({"butnext", 50, 50, iconButton(drawNextIcon, palette::buttonGreen, 0.62)});
  list.push_back({"settings", 120, 50, drawSettingsTitle});
}

}  // namespace art
