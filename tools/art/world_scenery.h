#pragma once

// The look of each world, shared by its backdrop and its card: world 1's sunny sky (see
// scenery.h), world 2's outer space and world 3's winter.

#include <cstdint>

#include "scenery.h"
#include "style.h"

namespace art {

/// A small fixed-seed generator, so that scattered stars and flakes fall on the same
/// places in every run and in both densities.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  /// A number in [lo, hi).
  double range(double lo, double hi);

 private:
  std::uint32_t state_;
};

// ---- world 2: outer space ----
/// Deep space filling w x h: a navy-violet gradient, two soft nebula glows and a star field.
void paintSpace(cairo_t* cr, double w, double h, std::uint32_t seed);
/// `count` twinkling stars over x0..x1, y0..y1; a few larger ones with a cross of light.
void drawStarField(cairo_t* cr, double x0, double y0, double x1, double y1, int count, std::uint32_t seed);
/// A round planet of radius r, lit from the upper left, with bands; with `ring` a tilted ring.
void drawPlanet(cairo_t* cr, double cx, double cy, double r, Colour body, bool ring);
/// A little rocket `height` tall, nose pointing `degrees` clockwise from up, with its flame.
void drawRocket(cairo_t* cr, double cx, double cy, double height, double degrees);
/// The flame under a rocket pimlet's nozzle (60 x 70 units, nozzle at y 54): frames 2 to 4
/// flicker through three lengths; frame 1 has none.
void drawRocketPimletFlame(cairo_t* cr, double cx, int frame);

// ---- world 3: winter ----
/// A cold pale sky filling w x h, lighter toward the horizon.
void paintWinterSky(cairo_t* cr, double w, double h);
/// Snow-covered hills: drawHills in snow white (the band's colour is ignored).
void drawSnowHills(cairo_t* cr, double w, HillBand band);
/// A far range of snow-capped peaks across [0, w], their feet at baseY, up to `height` tall.
void drawSnowPeaks(cairo_t* cr, double w, double baseY, double height, std::uint32_t seed);
/// A fir tree with snow on its branches, its foot at (x, groundY), `height` tall.
void drawSnowyFir(cairo_t* cr, double x, double groundY, double height);
/// Falling snow: `count` flakes over x0..x1, y0..y1.
void drawSnowfall(cairo_t* cr, double x0, double y0, double x1, double y1, int count, std::uint32_t seed);
/// A snowman standing on (x, groundY), `height` tall.
void drawSnowman(cairo_t* cr, double x, double groundY, double height);

}  // namespace art
