#pragma once

// Sky, clouds and land: the world the pimlet plays in. Far things (clouds, far hills) take
// a soft tinted edge instead of the navy outline, so the play objects stand in front.

#include "style.h"

namespace art {

/// The sunny sky filling w x h: deep blue on top to pale at the horizon, a sun glow top right.
void paintSky(cairo_t* cr, double w, double h);

/// A fluffy cloud with its flat-ish base centred at (cx, baseY), about w wide and h tall.
void drawCloud(cairo_t* cr, double cx, double baseY, double w, double h);

/// A band of rolling hills across [0, w]: the ridge wavers about `ridgeY` by `height`,
/// with `bumps` crests; `phase` shifts the crests. Filled down to `bottom`.
struct HillBand {
  double ridgeY = 0, height = 20, bumps = 3, phase = 0, bottom = 0;
  Colour colour = palette::leaf;
  bool navyOutline = true;
};
void drawHills(cairo_t* cr, double w, const HillBand& band);
/// The ridge height of `band` at x (for standing things on the hill).
double hillRidgeAt(const HillBand& band, double w, double x);

/// A round leafy tree whose trunk stands on (x, groundY), `height` tall.
void drawRoundTree(cairo_t* cr, double x, double groundY, double height);
/// A palm tree with a bunch of bananas, its foot at (x, groundY), leaning by `lean` (points
/// the crown moves sideways).
void drawPalmTree(cairo_t* cr, double x, double groundY, double height, double lean);
/// A low bush sitting on (x, groundY), `width` wide.
void drawBush(cairo_t* cr, double x, double groundY, double width);

}  // namespace art
