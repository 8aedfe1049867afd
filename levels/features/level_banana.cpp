/*
 * Puts a solid, static banana in the world and hands its routed contacts to `reached_`, which
 * decides what they mean.
 */
#include "levels/features/level_banana.h"

#include "engine/app/engine.h"
#include "engine/display/factory.h"

namespace pv::levels {

void LevelBanana::build(const BananaRecord& r, const DefaultShapes& shapes) {
  engine::Engine& e = site_.engine();
  image_ = engine::newImage(e.assets, site_.world, "IMAGES/banana.png", 50, 40);
  image_->setPosition(r.x, r.y);
  image_->myName = "banana";
  engine::BodyDef def;
  def.type = engine::BodyType::Static;
  def.sleepingAllowed = false;
  engine::FixtureDef f = engine::FixtureDef::polygon(shapes.BananaShape);
  f.density = 1;
  def.fixtures.push_back(f);
  body_ = e.physics.addBody(image_, def);
  routes_.add(body_, [this](const engine::ContactSide&) { reached_(); });
}

void LevelBanana::becomeSensor() {
  // Does nothing before `build`, while there is no body. A sensor still reports contacts, so the
  // route to `reached_` goes on working after the switch.
  if (body_) body_->setSensor(true);
}

void LevelBanana::shrink(const ShrinkStep& step) { step(image_, site_.levelScale); }

}  // namespace pv::levels
