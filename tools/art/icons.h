#pragma once

// White button icons. Each draws into the square of side `s` centred on (cx, cy); they
// share one soft navy drop shadow so they stand off any button colour.

#include "style.h"

namespace art {

/// Fills the current path white over its soft shadow. Consumes the path.
void fillIcon(cairo_t* cr, double s);
/// Strokes the current path white (round caps) over its soft shadow. Consumes the path.
void strokeIcon(cairo_t* cr, double s, double width);

void drawPlayIcon(cairo_t* cr, double cx, double cy, double s);
void drawGearIcon(cairo_t* cr, double cx, double cy, double s);
void drawInfoIcon(cairo_t* cr, double cx, double cy, double s);
void drawSocialIcon(cairo_t* cr, double cx, double cy, double s);
void drawPowerIcon(cairo_t* cr, double cx, double cy, double s);
void drawBackArrowIcon(cairo_t* cr, double cx, double cy, double s);
/// A speaker; with `waves` the sound waves beside it, else a mute cross there.
void drawSpeakerIcon(cairo_t* cr, double cx, double cy, double s, bool waves);
/// A phone; with `shaking` the vibration marks on both sides.
void drawPhoneIcon(cairo_t* cr, double cx, double cy, double s, bool shaking);
/// The aiming guide: a dotted arc of a shot.
void drawGuideIcon(cairo_t* cr, double cx, double cy, double s);
/// A pointing hand with the letter of the hand: pointing right with "R", or mirrored
/// pointing left with "L".
void drawHandIcon(cairo_t* cr, double cx, double cy, double s, bool right);

/// A red diagonal bar across the square: the "off" mark.
void drawOffSlash(cairo_t* cr, double cx, double cy, double s);
/// A small red cross (the mute mark) centred on (cx, cy).
void drawRedCross(cairo_t* cr, double cx, double cy, double s);

}  // namespace art
