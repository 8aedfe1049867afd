#pragma once

// The pimlet, the game's hero: a small round fluffy monkey-like creature with warm fur, big
// eyes, small round ears and a cheerful mouth. Every picture of it comes from here.

#include "style.h"

namespace art {

struct PimletLook {
  enum class Arms { None, Waving, Down };
  bool eyesOpen = true;
  /// Where the pupils look, -1..1 on each axis (0, 0 straight ahead; y -1 is up).
  double lookX = 0, lookY = 0;
  Arms arms = Arms::None;
  /// An open laughing mouth; otherwise a closed smile.
  bool mouthOpen = true;
};

/// Draws the pimlet's round body of radius `r` (fur tufts and ears stick out a little
/// beyond it; waving hands reach 1.7 r out to each side) centred on (cx, cy).
void drawPimlet(cairo_t* cr, double cx, double cy, double r, const PimletLook& look);

/// Anything that draws the pimlet as drawPimlet does: drawPimlet itself or one of its
/// outfits (pimlet_outfits.h).
using PimletPainter = void (*)(cairo_t* cr, double cx, double cy, double r, const PimletLook& look);

}  // namespace art
