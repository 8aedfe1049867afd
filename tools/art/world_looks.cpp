#include "world_looks.h"

#include "scenery.h"
#include "world_scenery.h"

namespace art {

namespace {

// Sunny skies: the menu's sky, a few clouds and green hills along the bottom.
void paintSunnyWorld(cairo_t* cr, double w, double h) {
  paintSky(cr, w, h);
  const double k = h / 320;  // the scenery keeps its proportions at any size
  struct Placed {
    double x, base, width;  // as shares of the picture
  };
  const Placed clouds[] = {{0.12, 0.36, 0.2}, {0.55, 0.24, 0.15}, {0.84, 0.52, 0.22}, {0.36, 0.68, 0.16}};
  for (const Placed& c : clouds) drawCloud(cr, c.x * w, c.base * h, c.width * w, c.width * w * 0.42);
  HillBand far{.ridgeY = h - 34 * k, .height = 9 * k, .bumps = 2.3, .phase = 0.15, .bottom = h,
               .colour = palette::hillFar, .navyOutline = false};
  drawHills(cr, w, far);
  HillBand near{.ridgeY = h - 14 * k, .height = 7 * k, .bumps = 1.4, .phase = 0.6, .bottom = h,
                .colour = palette::leafLight, .navyOutline = true};
  drawHills(cr, w, near);
}

// Outer space: deep sky, stars and a big planet rising at the bottom left.
void paintSpaceWorld(cairo_t* cr, double w, double h) {
  paintSpace(cr, w, h, 7);
  const double k = h / 320;
  drawPlanet(cr, w * 0.06, h + 60 * k, 120 * k, palette::buttonBlue, false);
}

// The backdrop has room for a ringed planet high on the right.
void paintSpaceBackdrop(cairo_t* cr, double w, double h) {
  paintSpaceWorld(cr, w, h);
  drawPlanet(cr, w - 38, 48, 20, palette::orange, true);
}

// Winter: a cold sky, snow falling, snowy hills with firs at both edges.
void paintWinterWorld(cairo_t* cr, double w, double h) {
  paintWinterSky(cr, w, h);
  const double k = h / 320;
  drawSnowPeaks(cr, w, h - 40 * k, 110 * k, 31);
  drawSnowHills(cr, w, HillBand{.ridgeY = h - 42 * k, .height = 12 * k, .bumps = 1.8, .phase = 0.3, .bottom = h,
                                .navyOutline = false});
  drawSnowyFir(cr, 26 * k, h - 26 * k, 78 * k);
  drawSnowyFir(cr, w - 24 * k, h - 30 * k, 70 * k);
  drawSnowHills(cr, w, HillBand{.ridgeY = h - 16 * k, .height = 6 * k, .bumps = 1.3, .phase = 0.7, .bottom = h,
                                .navyOutline = true});
  drawSnowfall(cr, 0, 0, w, h, static_cast<int>(w * h / 1100), 31);
}

const WorldLook kLooks[] = {
    {"Sunny Skies", palette::banana, paintSunnyWorld, paintSunnyWorld},
    {"Outer Space", palette::buttonPurple, paintSpaceWorld, paintSpaceBackdrop},
    {"Winter Peaks", palette::skyMid, paintWinterWorld, paintWinterWorld},
};

}  // namespace

const WorldLook& worldLook(int world) { return kLooks[(world - 1) % 3]; }

}  // namespace art
