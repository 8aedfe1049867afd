#pragma once

// White icons of the level's buttons (the score bar, the pause menu and the end screens),
// drawn like those of icons.h into the square of side `s` centred on (cx, cy), and the
// pointing hand of the hint pictures.

#include "style.h"

namespace art {

/// Two upright bars.
void drawPauseIcon(cairo_t* cr, double cx, double cy, double s);
/// A round arrow turning clockwise: play the level again.
void drawRetryIcon(cairo_t* cr, double cx, double cy, double s);
/// A grid of four tiles: back to the level grid.
void drawMenuIcon(cairo_t* cr, double cx, double cy, double s);
/// A play triangle against a bar: on to the next level.
void drawNextIcon(cairo_t* cr, double cx, double cy, double s);

/// A friendly hand whose pointing fingertip is at (tipX, tipY), about `size` tall, the
/// finger pointing `degrees` clockwise from up.
void drawPointingHand(cairo_t* cr, double tipX, double tipY, double size, double degrees);

/// Short lines bursting round (cx, cy): a tap, a pop.
void drawTapMarks(cairo_t* cr, double cx, double cy, double r, Colour c);

}  // namespace art
