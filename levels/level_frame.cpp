#include "engine/app/engine.h"
#include "engine/display/factory.h"
#include "levels/vossik_level.h"

namespace pv::levels {

using engine::Easing;
using engine::TweenTo;

namespace {
constexpr int kMoverFrames = 70;
constexpr double kCloudSpeed = 0.01;  // points per ms
constexpr double kShrinkMs = 800;
constexpr int kBubbles = 40;
}  // namespace

void VossikLevel::LevelFrame(double nowMs) {
  // the carry, and the loss when the pimlet is carried off the top
  if (carryingBalloon_ && pimlet_) {
    Balloon& b = balloons_[carriedBalloon_ - 1];
    b.image->setPosition(pimlet_->x(), pimlet_->y());
    if (pimlet_->y() + world_->y() < -100) {
      carryingBalloon_ = false;
      PimletDie();
    }
  }
  // markers and blasts follow their vossiks; drifters drift
  for (Vossik& v : vossiks_)
    if (traitsOf(v.kind).drifts) driftVossik(v);
  // movers
  for (Log& log : logs_) moveLog(log);
  CloudDrift(nowMs);
}

void VossikLevel::moveLog(Log& log) {
  if (log.myMoveMent == "Left" || log.myMoveMent == "Right") {
    if (++log.myMoveMentInt == kMoverFrames) {
      log.myMoveMentInt = 0;
      const bool wasLeft = log.myMoveMent == "Left";
      log.body->setLinearVelocity(wasLeft ? log.Velocity : -log.Velocity, 0);
      log.myMoveMent = wasLeft ? "Right" : "Left";
    }
  }
  if (log.myMoveMent == "Up" || log.myMoveMent == "Down") {
    if (++log.myMoveMentInt == kMoverFrames) {
      log.myMoveMentInt = 0;
      const bool wasUp = log.myMoveMent == "Up";
      log.body->setLinearVelocity(0, wasUp ? log.Velocity : -log.Velocity);
      log.myMoveMent = wasUp ? "Down" : "Up";
    }
  }
}

void VossikLevel::CloudDrift(double nowMs) {
  const double dt = nowMs - lastFrameTime_;
  lastFrameTime_ = nowMs;
  if (!cloud1_) return;
  for (auto* c : {cloud1_.get(), cloud2_.get()}) {
    c->setX(c->x() - kCloudSpeed * dt);
    if (c->x() < -240) c->setX(720);
  }
}

void VossikLevel::ShrinkLevel() {
  auto shrink = [this](const std::shared_ptr<engine::DisplayObject>& o, double scale) {
    tween(o, TweenTo{.x = o->x() + 20, .y = o->y() - 20, .xScale = scale, .yScale = scale}, kShrinkMs, 0,
          Easing::InOutExpo);
  };
  for (Log& log : logs_) shrink(log.image, LevelScale_);
  shrink(banana_, LevelScale_);
  for (Balloon& b : balloons_) shrink(b.image, LevelScale_);
  for (Vossik& v : vossiks_) {
    shrink(v.sprite, LevelScale_ * 0.5);
    shrink(v.marker, LevelScale_ * 0.5);
    shrink(v.aimer, LevelScale_ * 0.5);
  }
}

void VossikLevel::buildLogHandles() {
  for (Log& log : logs_) {
    log.handle = newImage(world_.get(), "IMAGES/touchlog.png", 30, 80);
    log.handle->setAlpha(0.01);
    log.handle->setRotation(log.image->rotation());
    if (LevelScale_ == 1) {
      log.handle->setPosition(log.image->x(), log.image->y());
    } else {
      log.handle->setScale(LevelScale_, LevelScale_);
      log.handle->setPosition(log.image->x() + 20, log.image->y() - 20);
    }
    if (log.myMoveMent == "Rotate" || log.myMoveMent == "SlideSide" || log.myMoveMent == "SlideUp") {
      const int index = log.index;
      log.handle->addTouchListener([this, index](const engine::TouchEvent& e) {
        LogHandleTouch(logs_[index - 1], e);
        return true;
      });
    }
  }
  for (Balloon& b : balloons_) {
    const int id = b.myID;
    b.image->addTouchListener([this, id](const engine::TouchEvent& e) {
      PopBalloon(balloons_[id - 1], e);
      return true;
    });
  }
}

void VossikLevel::LogHandleTouch(Log& log, const engine::TouchEvent& e) {
  auto& h = log.handle;
  switch (e.phase) {
    case engine::TouchPhase::Began:
      h->toFront();
      engine().input.setFocus(h.get(), e.id);
      log.grabDx = e.x - h->x();
      log.grabDy = e.y - h->y();
      log.handleFocused = true;
      break;
    case engine::TouchPhase::Moved:
      if (!log.handleFocused) break;
      if (log.myMoveMent == "SlideSide") {
        h->setX(e.x - log.grabDx);
        log.image->setX(h->x());
      } else if (log.myMoveMent == "SlideUp") {
        h->setY(e.y - log.grabDy);
        log.image->setY(h->y());
      }
      break;
    case engine::TouchPhase::Ended:
      if (log.myMoveMent == "Rotate") {
        h->setRotation(h->rotation() + 45);
        log.image->setRotation(log.image->rotation() + 45);
      }
      [[fallthrough]];
    case engine::TouchPhase::Cancelled:
      engine().input.setFocus(nullptr, e.id);
      log.handleFocused = false;
      break;
  }
}

void VossikLevel::PopBalloon(Balloon& b, const engine::TouchEvent& e) {
  if (e.phase == engine::TouchPhase::Began) {
    b.image->toFront();
    engine().input.setFocus(b.image.get(), e.id);
    b.focused = true;
    return;
  }
  if (e.phase == engine::TouchPhase::Moved) return;
  if (carryingBalloon_) {
    engine().physics.setGravity(0, kLevelGravity);
    carryingBalloon_ = false;
    if (options_.sound) engine().audio.play(game_.sounds.popsound, theme_.popChannel);
    burstBubbles(b.image->x(), b.image->y(), 0.7, 500);
    b.image->setAlpha(0);
    DeathLimit_ = 4;
    startDeathTimer(5);
    if (hint_.IsHere) tween(hint_.image, TweenTo{.alpha = 0.0}, 500);
  }
  engine().input.setFocus(nullptr, e.id);
  b.focused = false;
}

void VossikLevel::burstBubbles(double x, double y, double alpha, double ms) {
  for (int i = 0; i < kBubbles; ++i) {
    auto bubble = engine::newCircle(world_.get(), x, y, 1);
    bubble->fill = {255, 255, 255, 255};
    bubble->stroke = {200, 200, 200, 255};
    bubble->strokeWidth = 1;
    bubble->setAlpha(alpha);
    const double tx = x + engine().random.range(-120, 120);
    const double ty = y + engine().random.range(-120, 120);
    std::weak_ptr<engine::DisplayObject> weak = bubble;
    tween(bubble, TweenTo{.x = tx, .y = ty, .alpha = 0.0}, ms, 0, Easing::Linear, [weak] {
      if (auto o = weak.lock()) o->removeSelf();
    });
  }
}

Balloon* VossikLevel::balloonOf(const engine::DisplayObject* o) {
  for (Balloon& b : balloons_)
    if (b.image.get() == o) return &b;
  return nullptr;
}

Log* VossikLevel::logOf(const engine::DisplayObject* o) {
  for (Log& log : logs_)
    if (log.image.get() == o) return &log;
  return nullptr;
}

}  // namespace pv::levels
