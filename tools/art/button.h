#pragma once

// Glossy buttons: a top-lit body, the navy outline, a light rim just inside it and a shine
// on the upper half. The white icon goes on top (icons.h).

#include "style.h"

namespace art {

/// A round button filling a w x h picture (centred, outline inside the picture).
void drawRoundButton(cairo_t* cr, double w, double h, Colour body);
/// A round button of `radius` (outline included) centred on (cx, cy).
void drawRoundButtonAt(cairo_t* cr, double cx, double cy, double radius, Colour body);
/// A rounded-square button covering x, y, w, h (outline included).
void drawSquareButtonAt(cairo_t* cr, double x, double y, double w, double h, Colour body);

/// An icon drawn into the square of side `s` centred on (cx, cy) (icons.h).
using IconFunction = void (*)(cairo_t* cr, double cx, double cy, double s);

/// A round button filling w x h with `icon` on its face, the icon's square
/// `iconScale` of the face's diameter.
void drawIconButton(cairo_t* cr, double w, double h, Colour body, IconFunction icon, double iconScale);

/// The radius of a round button's face inside its outline, for sizing icons.
double roundButtonFace(double w, double h);

}  // namespace art
