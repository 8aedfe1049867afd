#pragma once

// What sets the three worlds apart on the chooser and the level grid: each world's name,
// its accent colour, and a painter for its scenery at any size.

#include "style.h"

namespace art {

struct WorldLook {
  const char* name;  ///< "Sunny Skies", "Outer Space", "Winter Peaks"
  Colour accent;     ///< the card frame and the ribbon of its name
  /// Paints the world's scenery filling w x h (opaque): the card's window.
  void (*paint)(cairo_t* cr, double w, double h);
  /// The same for the full-screen backdrop, which has room for more.
  void (*paintBackdrop)(cairo_t* cr, double w, double h);
};

/// World 1, 2 or 3.
const WorldLook& worldLook(int world);

}  // namespace art
