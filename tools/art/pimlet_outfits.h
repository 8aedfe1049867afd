#pragma once

// The pimlet dressed for the other worlds: a space helmet for world 2 and a bobble hat
// with a scarf for world 3. Same size rules as drawPimlet.

#include "pimlet.h"

namespace art {

/// The pimlet inside a round glass helmet (about 1.5 r around its head) with a metal collar.
void drawSpacePimlet(cairo_t* cr, double cx, double cy, double r, const PimletLook& look);
/// The pimlet in a striped bobble hat and a scarf.
void drawWinterPimlet(cairo_t* cr, double cx, double cy, double r, const PimletLook& look);

// The outfits in layers, for pictures that change the pimlet's face before dressing it:
// what lies behind the pimlet, and what goes over it.
/// The helmet's metal collar, under the body.
void dressForSpaceBehind(cairo_t* cr, double cx, double cy, double r);
/// The glass helmet and its antenna.
void dressForSpaceOver(cairo_t* cr, double cx, double cy, double r);
/// The scarf and the bobble hat.
void dressForWinterOver(cairo_t* cr, double cx, double cy, double r);

}  // namespace art
