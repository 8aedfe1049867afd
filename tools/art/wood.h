#pragma once

// Wooden logs and planks of the levels. Their navy outline lies inside the shape, so the
// painted wood covers exactly the outline a body is built from.

#include "log_outlines.h"
#include "style.h"

namespace art {

/// What a world's logs are made of, and so what is drawn along them.
enum class LogFinish {
  Grain,  ///< world 1: plain wood, its grain and a knot
  Metal,  ///< world 2: a metal beam, a seam and rivets along it
  Frost,  ///< world 3: dark wood with grain, frosted, snow along its upper side
  Ice,    ///< world 3's ice log: clear ice with white streaks and bubbles
  Plain,  ///< shading and outline only, for hulls that draw their own details
};

struct LogLook {
  Colour body = palette::wood;
  LogFinish finish = LogFinish::Grain;
};

/// One plank: the convex outline `plank` shifted by (dx, dy), with its finish along its
/// longest side, round shading across it and the outline inside its edge.
void drawPlank(cairo_t* cr, const Plank& plank, double dx, double dy, const LogLook& look);
/// A wooden plank in `wood`.
void drawPlank(cairo_t* cr, const Plank& plank, double dx, double dy, Colour wood);
/// Only the navy outline of a plank, inside its edge (to draw it again over details).
void strokePlankInside(cairo_t* cr, const Plank& plank, double dx, double dy);

/// A nail head at (x, y): where two planks are joined.
void drawNail(cairo_t* cr, double x, double y, double r);

/// What a log tells the player it can do.
enum class LogMarking {
  None,    ///< a plain log: it only blocks
  Turn,    ///< orange end caps and a turning arrow: a tap turns it
  Slide,   ///< blue end caps and grip notches: it can be dragged
};

/// An upright log filling the box (x, y, w, h) edge to edge.
void drawLog(cairo_t* cr, double x, double y, double w, double h, LogMarking marking, const LogLook& look = {});

}  // namespace art
