/*
 * Balloons wait as static sensors until a contact starts a carry, during which the frame step pins
 * the balloon to the pimlet. `carrying_` and `carried_` are the shared state: a capture sets both,
 * and a burst, `letGo` or the loss off the top clears just `carrying_`, so `carried_` means
 * something only while `carrying_` is true. Balloons must be built in order from 1, because number
 * n is looked up at `balloons_[n - 1]`.
 */
#include "levels/features/level_balloons.h"

#include "engine/app/engine.h"
#include "engine/display/factory.h"
#include "levels/level_gravity.h"

namespace pv::levels {

void LevelBalloons::build(const BalloonRecord& r, int index) {
  engine::Engine& e = site_.engine();
  Balloon b;
  b.myID = index;
  b.image = engine::newImage(e.assets, site_.world, "IMAGES/baloon.png", 40, 40);
  b.image->setPosition(r.x, r.y);
  b.image->myName = "Baloon";
  engine::BodyDef def;
  def.type = engine::BodyType::Static;
  def.isSensor = true;
  def.sleepingAllowed = false;
  // The trigger follows the level's scale: at 0.7 its radius is 10.5 instead of 15.
  engine::FixtureDef f = engine::FixtureDef::circle(15 * site_.levelScale);
  f.isSensor = true;
  def.fixtures.push_back(f);
  b.body = e.physics.addBody(b.image, def);
  // Keeps the index, not a reference, since `push_back` may move the balloons. A burst balloon has
  // alpha 0, so the test stops it from taking the pimlet again.
  routes_.add(b.body, [this, index](const engine::ContactSide& side) {
    if (side.object->alpha() > 0) capture(balloons_[index - 1]);
  });
  balloons_.push_back(std::move(b));
}

void LevelBalloons::capture(Balloon& b) {
  site_.engine().physics.setGravity(0, kBalloonGravity);
  hooks_.captured();
  b.image->toFront();
  carried_ = b.myID;
  carrying_ = true;
}

void LevelBalloons::burst(Balloon& b, double alpha, double ms) {
  site_.engine().physics.setGravity(0, kLevelGravity);
  carrying_ = false;
  if (site_.options.sound) site_.engine().audio.play(popSound_, site_.theme.popChannel);
  hooks_.bubbles(b.image->x(), b.image->y(), alpha, ms);
  b.image->setAlpha(0);
}

bool LevelBalloons::burstAtCatch(double ms) {
  if (!carrying_) return false;
  burst(balloons_[carried_ - 1], 0.5, ms);
  return true;
}

void LevelBalloons::frame() {
  // the carry, and the loss when the pimlet is carried off the top
  if (!carrying_) return;
  const std::shared_ptr<engine::Image> pimlet = hooks_.pimlet();
  if (!pimlet) return;
  Balloon& b = balloons_[carried_ - 1];
  b.image->setPosition(pimlet->x(), pimlet->y());
  // Adding the layer's offset gives the height on screen: -350 in a layer at 200 is -150, which is
  // lost.
  if (pimlet->y() + site_.world->y() < -100) {
    carrying_ = false;
    hooks_.carriedOff();
  }
}

void LevelBalloons::shrink(const ShrinkStep& step) {
  for (Balloon& b : balloons_) step(b.image, site_.levelScale);
}

void LevelBalloons::addTouches() {
  for (Balloon& b : balloons_) {
    const int id = b.myID;
    b.image->addTouchListener([this, id](const engine::TouchEvent& e) {
      touch(balloons_[id - 1], e);
      return true;
    });
  }
}

void LevelBalloons::touch(Balloon& b, const engine::TouchEvent& e) {
  engine::Input& input = site_.engine().input;
  if (e.phase == engine::TouchPhase::Began) {
    b.image->toFront();
    input.setFocus(b.image.get(), e.id);
    b.focused = true;
    return;
  }
  if (e.phase == engine::TouchPhase::Moved) return;
  // Reached on release or cancel, so the pop comes when the finger lifts, not when it lands.
  if (carrying_) {
    burst(b, 0.7, 500);
    hooks_.popped();
  }
  input.setFocus(nullptr, e.id);
  b.focused = false;
}

}  // namespace pv::levels
