// The options panel of the title screen: the back button, the four toggles (each an "on"
// and an "off" picture) and the word beside each toggle.

#include "button.h"
#include "icons.h"
#include "lettering.h"
#include "picture_registry.h"

namespace art {

namespace {

constexpr double kToggleIcon = 0.78;  // icon square, as a share of the face diameter

// "On" toggles are blue; "off" ones are greyed, with the red off mark.
DrawFunction toggle(IconFunction icon, bool on, bool slashWhenOff = true) {
  return [=](cairo_t* cr, double w, double h) {
    drawIconButton(cr, w, h, on ? palette::buttonBlue : palette::buttonGrey, icon, kToggleIcon);
    if (!on && slashWhenOff) drawOffSlash(cr, w / 2, h / 2, 2 * roundButtonFace(w, h) * 0.9);
  };
}

DrawFunction label(const char* words) {
  return [=](cairo_t* cr, double w, double h) {
    Lettering style;
    style.size = fitWordsSize(cr, words, w - 4, h - 8, 24);
    drawWords(cr, words, w / 2, h / 2, style);
  };
}

void speakerOn(cairo_t* cr, double cx, double cy, double s) { drawSpeakerIcon(cr, cx, cy, s, true); }
void speakerOff(cairo_t* cr, double cx, double cy, double s) { drawSpeakerIcon(cr, cx, cy, s, false); }
void phoneShaking(cairo_t* cr, double cx, double cy, double s) { drawPhoneIcon(cr, cx, cy, s, true); }
void phoneStill(cairo_t* cr, double cx, double cy, double s) { drawPhoneIcon(cr, cx, cy, s, false); }
void rightHand(cairo_t* cr, double cx, double cy, double s) { drawHandIcon(cr, cx, cy, s, true); }
void leftHand(cairo_t* cr, double cx, double cy, double s) { drawHandIcon(cr, cx, cy, s, false); }

}  // namespace

void addOptionsPictures(PictureList& list) {
  list.push_back({"back", 50, 50, [](cairo_t* cr, double w, double h) {
                    drawIconButton(cr, w, h, palette::buttonOrange, drawBackArrowIcon, 0.72);
                  }});
  list.push_back({"butsoundon", 50, 50, toggle(speakerOn, true)});
  list.push_back({"butsoundoff", 50, 50, toggle(speakerOff, false, false)});
  list.push_back({"butvibeon", 50, 50, toggle(phoneShaking, true)});
  list.push_back({"butvibeoff", 50, 50, toggle(phoneStill, false)});
  list.push_back({"butguideon", 50, 50, toggle(drawGuideIcon, true)});
  list.push_back({"butguideoff", 50, 50, toggle(drawGuideIcon, false)});
  // Both hands are "on": the option picks a side, it is never off.
  list.push_back({"buthandright", 50, 50, toggle(rightHand, true)});
  list.push_back({"buthandleft", 50, 50, toggle(leftHand, true)});
  list.push_back({"soundt", 100, 50, label("Sound")});
  list.push_back({"vibe", 100, 50, label("Vibration")});
  list.push_back({"guide", 100, 50, label("Guide")});
  list.push_back({"hand", 100, 50, label("Hand")});
}

}  // namespace art
