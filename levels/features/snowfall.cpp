/*
 * Scatters the flakes once and afterwards changes nothing but their y, one step for each call of
 * frame().
 */
#include "levels/features/snowfall.h"

#include <string>

#include "engine/app/engine.h"
#include "engine/display/factory.h"

namespace pv::levels {

Snowfall::Snowfall(const LevelSite& site) : site_(site) {
  engine::Engine& e = site_.engine();
  flakes_.reserve(kFlakes);
  for (int i = 0; i < kFlakes; ++i) {
    const std::string picture = "IMAGES/snow" + std::to_string(e.random.range(1, 3)) + ".png";
    auto flake = engine::newImage(e.assets, site_.world, picture, 10, 10);
    const int x = e.random.range(-1500, 1500);
    const int y = e.random.range(10, 310);
    flake->setPosition(x, y);
    flake->setAlpha(0.8);
    flakes_.push_back(std::move(flake));
  }
}

void Snowfall::frame() {
  const double top = site_.world->y();
  for (const auto& flake : flakes_) {
    double y = flake->y() + 1;
    // y + top is the height on the screen. With the world at y 100, a flake going from 220 to 221
    // stands at 321, so it moves to -99, which is 1 on the screen.
    if (y + top > kScreenHeight) y -= kScreenHeight;
    flake->setY(y);
  }
}

}  // namespace pv::levels
