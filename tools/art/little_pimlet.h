#pragma once

// The pimlet where it is shown small (in flight, in a vossik's mouth, on a hint card):
// drawn at twice the size and scaled down, so its face keeps its details and its lines
// are half the usual weight; a full-weight silhouette line keeps it bold.

#include "pimlet.h"

namespace art {

/// The pimlet of radius `r` centred on (cx, cy); with `silhouette`, a navy edge of the usual
/// weight round its outside. `painter` dresses it for its world.
void drawLittlePimlet(cairo_t* cr, double cx, double cy, double r, const PimletLook& look, bool silhouette = true,
                      PimletPainter painter = drawPimlet);

}  // namespace art
