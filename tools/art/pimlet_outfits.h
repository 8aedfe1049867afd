#pragma once

// The pimlet dressed for the other worlds: a space helmet for world 2 and a bobble hat
// with a scarf for world 3. Same size rules as drawPimlet.

#include "pimlet.h"

namespace art {

/// The pimlet inside a round glass helmet (about 1.5 r around its head) with a metal collar.
void drawSpacePimlet(cairo_t* cr, double cx, double cy, double r, const PimletLook& look);
/// The pimlet in a striped bobble hat and a scarf.
void drawWinterPimlet(cairo_t* cr, double cx, double cy, double r, const PimletLook& look);

}  // namespace art
