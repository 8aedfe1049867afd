#pragma once

// The things of the game world: the banana (the goal) and the vossik (the launcher).

#include "style.h"

namespace art {

/// A banana `size` long centred on (cx, cy), turned `degrees` clockwise (0: its curve
/// opens upward like a smile).
void drawBanana(cairo_t* cr, double cx, double cy, double size, double degrees);

/// What sets one world's vossiks apart: the barrel's colours and what trims it.
struct VossikLook {
  Colour body = palette::wood;      ///< the staves
  Colour seams = palette::woodDark;  ///< the lines between staves
  Colour bands = palette::metal;     ///< the two hoops
  Colour rim = palette::woodDark;    ///< the lip round the mouth
  enum class Trim {
    None,    ///< world 1: a plain barrel
    Lights,  ///< world 2: glowing studs along the hoops
    Snow,    ///< world 3: snow lying on the top hoop and icicles hanging under it
  } trim = Trim::None;
};

/// A vossik: a launcher barrel `height` tall centred on (cx, cy), its mouth pointing
/// `degrees` clockwise from up.
void drawVossik(cairo_t* cr, double cx, double cy, double height, double degrees, const VossikLook& look = {});

}  // namespace art
