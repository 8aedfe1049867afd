/*
 * Lays two 480-wide pictures edge to edge and moves them left in turn, each wrapping round behind
 * the other.
 */
#include "game/drifting_clouds.h"

#include "engine/display/factory.h"

namespace pv {

DriftingClouds::DriftingClouds(engine::Assets& assets, engine::Group* parent, double y) {
  first_ = engine::newImage(assets, parent, "IMAGES/clouds.png", 480, 320);
  first_->setPosition(240, y);
  first_->setAlpha(0.8);
  second_ = engine::newImage(assets, parent, "IMAGES/clouds.png", 480, 320);
  second_->setPosition(720, y);
  second_->setAlpha(0.8);
}

void DriftingClouds::drift(double elapsedMs) {
  for (auto* c : {first_.get(), second_.get()}) {
    c->setX(c->x() - kSpeed * elapsedMs);
    // At -240 the cloud's right edge is at x 0 and the other is centred near 240, so 720 is next
    // in line.
    if (c->x() < -240) c->setX(720);
  }
}

void DriftingClouds::hide() {
  first_->setAlpha(0);
  second_->setAlpha(0);
}

}  // namespace pv
