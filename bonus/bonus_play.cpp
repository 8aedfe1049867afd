// The running rocket course: the frame (ambient effect, scroll, ramp, steering), the
// steering zones, the contacts, and the win and the loss.
#include "engine/app/engine.h"
#include "engine/physics/collision_event.h"
#include "bonus/bonus_scene.h"

namespace pv::bonus {

using engine::Easing;
using engine::TweenTo;

void BonusScene::startFrame() {
  if (!frameHandler_.id) frameHandler_ = onFrame([this](double t) { BonusFrame(t); });
}

void BonusScene::stopFrame() { removeFrameListener(frameHandler_); }

void BonusScene::BonusFrame(double nowMs) {
  ambient(nowMs);
  // The Launch runs among the timers of its frame; the course moves from the next frame.
  if (!launched_ || nowMs <= launchTime_) return;
  scroll(ramp_.frame());
  steering_.frame(steer_);
  firePimlet_->setX(steering_.x);
  firePimlet_->setRotation(steering_.tilt);
}

void BonusScene::ambient(double nowMs) {
  if (clouds_) {
    clouds_->drift(nowMs - lastFrameTime_);
    lastFrameTime_ = nowMs;
  } else if (theme_.ambient == levels::AmbientEffect::Snowfall) {
    for (auto& f : flakes_) {
      f->setY(f->y() + 1 + ramp_.scrollSpeed);
      if (f->y() > 320) f->setY(f->y() - 320);
    }
  }
}

void BonusScene::scroll(double by) {
  scenery_->setY(scenery_->y() + by);
  for (Banana& b : bananas_) b.image->setY(b.image->y() + by);
  for (Log& l : logs_) l.image->setY(l.image->y() + by);
  finishLine_->setY(finishLine_->y() + by);
}

void BonusScene::attachSteering() {
  for (bool right : {false, true})
    steerZone(right)->addTouchListener([this, right](const engine::TouchEvent& e) {
      SteerTouch(right, e);
      return true;
    });
}

void BonusScene::SteerTouch(bool rightZone, const engine::TouchEvent& e) {
  // No touch focus: whichever event came last decides.
  switch (e.phase) {
    case engine::TouchPhase::Began:
      steer_ = rightZone ? SteerState::Right : SteerState::Left;
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      steer_ = SteerState::None;
      break;
    case engine::TouchPhase::Moved:
      break;
  }
}

void BonusScene::BonusContactHandler(const engine::CollisionEvent& e) {
  if (e.phase != engine::ContactPhase::Began || won_ || lost_ || !pimletBody_) return;
  if (!e.involves(pimletBody_)) return;
  const engine::ContactSide& other = e.other(pimletBody_);
  if (!other.object) return;
  const std::string& name = other.object->myName;
  if (name == "banana") {
    if (logHit_) return;
    for (Banana& b : bananas_)
      if (b.image == other.object) hitBanana(b);
  } else if (name == "redline") {
    if (!logHit_) RotateFinalPimlet();
  } else if (name == "Log") {
    hitLog();
  }
}

void BonusScene::hitBanana(Banana& b) {
  tween(b.image, TweenTo{.alpha = 0.0}, 100);
  levelScore_ += kBananaScore;
  hud_->setScore(levelScore_);
  if (options_.sound) {
    bananaChannel_ = bananaChannel_ == 4 ? 5 : 4;
    engine().audio.play(game_.sounds.chime, bananaChannel_);
  }
}

void BonusScene::hitLog() {
  logHit_ = true;
  if (options_.sound) {
    logChannel_ = logChannel_ == 7 ? 8 : 7;
    engine().audio.play(game_.sounds.boingsound, logChannel_);
  }
  if (options_.vibe) engine().device.vibrate();
  // Box2D clears the forces after each step, so the push lasts exactly one step.
  if (pimletBody_) pimletBody_->applyForce(0, kLogPush);
  after(kLossDelayMs, [this] { PimletDie(); });
}

void BonusScene::RotateFinalPimlet() {
  won_ = true;
  endCollisions();
  stopFrame();
  if (options_.sound) engine().audio.play(game_.sounds.pimletsound, 2);
  win_->RotateFinalPimlet(levelScore_, slot_, bestScore_);
}

void BonusScene::PimletDie() {
  if (lost_) return;
  lost_ = true;
  // The loss screen fades the music, plays the loss and ends the contacts; the course
  // keeps scrolling under its curtain.
  loss_->PimletDie(pause_->guidePair(), [] {});
}

void BonusScene::endCollisions() { engine().physics.removeCollisionListener(contactHandler_); }

}  // namespace pv::bonus
