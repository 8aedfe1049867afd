#pragma once

// Wooden logs and planks of the levels. Their navy outline lies inside the shape, so the
// painted wood covers exactly the outline a body is built from.

#include "log_outlines.h"
#include "style.h"

namespace art {

/// One plank: the convex outline `plank` shifted by (dx, dy), in `wood`, with grain along
/// its longest side, round shading across it and the outline inside its edge.
void drawPlank(cairo_t* cr, const Plank& plank, double dx, double dy, Colour wood);

/// A nail head at (x, y): where two planks are joined.
void drawNail(cairo_t* cr, double x, double y, double r);

/// What a log tells the player it can do.
enum class LogMarking {
  None,    ///< a plain log: it only blocks
  Turn,    ///< orange end caps and a turning arrow: a tap turns it
  Slide,   ///< blue end caps and grip notches: it can be dragged
};

/// An upright log filling the box (x, y, w, h) edge to edge.
void drawLog(cairo_t* cr, double x, double y, double w, double h, LogMarking marking);

}  // namespace art
