#pragma once

// The things of the game world: the banana (the goal) and the vossik (the launcher).

#include "style.h"

namespace art {

/// A banana `size` long centred on (cx, cy), turned `degrees` clockwise (0: its curve
/// opens upward like a smile).
void drawBanana(cairo_t* cr, double cx, double cy, double size, double degrees);

/// A vossik: a wooden launcher barrel `height` tall centred on (cx, cy), its mouth pointing
/// `degrees` clockwise from up.
void drawVossik(cairo_t* cr, double cx, double cy, double height, double degrees);

}  // namespace art
