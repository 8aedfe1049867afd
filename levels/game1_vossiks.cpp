/*
 * Swings, slides and drifts the vossiks and hands the turn from one to the next. becomeCurrent
 * starts the catch turn, the first slide and two timers; the timers then call RotateVossik and
 * SlideVossik, which leave kinds they don't serve alone. The sprite's running move is kept in
 * MyVossikTrans_, through which stopAtShot halts it. driftVossik and followVossik work apart from
 * the timers, on the vossik they are given.
 */
#include "engine/app/engine.h"
#include "levels/game1.h"

namespace pv::levels {

using engine::Easing;
using engine::TweenTo;

// Four phases swing round rotateTo: with rotateTo 90 the targets are 135, 90, 45, 90, and phase 4
// leads back to 1. The phase moves on for each kind, even one that doesn't turn.
void Game1::RotateVossik() {
  Vossik& v = current();
  double target = v.rotateTo;
  switch (aimPhase_) {
    case 1: target = v.rotateTo + 45; break;
    case 2: target = v.rotateTo; break;
    case 3: target = v.rotateTo - 45; break;
    default: target = v.rotateTo; break;
  }
  aimPhase_ = aimPhase_ % 4 + 1;
  if (v.vossikType == 0) {
    MyVossikTrans_ = tween(v.sprite, TweenTo{.rotation = target}, SwingPeriod_, 0, Easing::Linear);
    tween(v.aimer, TweenTo{.rotation = target}, SwingPeriod_, 0, Easing::Linear);
  } else if (v.vossikType == 1) {
    // The turn takes half the timer's period, so the vossik rests at each end: with a period of
    // 500 it turns for 250 ms and stands for 250.
    MyVossikTrans_ = tween(v.sprite, TweenTo{.rotation = target}, SwingPeriod_ / 2, 0, Easing::InOutExpo);
    tween(v.aimer, TweenTo{.rotation = target}, SwingPeriod_ / 2, 0, Easing::InOutExpo);
  }
}

double Game1::slideBase(const Vossik& v, bool sideways) const {
  // The step comes on the frame its slide ends, before that slide has made its last move:
  // it goes on from where the running slide ends, so the swing never creeps.
  if (const_cast<Game1*>(this)->engine().tweens.active(slideTween_)) return slideEnd_;
  return sideways ? v.x() : v.y();
}

// Sprite and aimer get the same move, so they stay together. slideEnd_ is kept for slideBase; keep
// decides whether stopAtShot can halt the sprite.
void Game1::slideTo(Vossik& v, bool sideways, double to, bool keep) {
  const TweenTo move = sideways ? TweenTo{.x = to} : TweenTo{.y = to};
  slideTween_ = tween(v.sprite, move, slideTime_, 0, Easing::Linear);
  slideEnd_ = to;
  if (keep) MyVossikTrans_ = slideTween_;
  tween(v.aimer, move, slideTime_, 0, Easing::Linear);
}

void Game1::SlideVossik() {
  Vossik& v = current();
  if (v.vossikType == 2) {
    const double dx = slideDistance_ / 1.5;
    const double from = slideBase(v, true);
    const double to = nextSlideRight_ ? from + dx : from - dx;
    nextSlideRight_ = !nextSlideRight_;
    slideTo(v, true, to, true);
  } else if (v.vossikType == 3) {
    const double from = slideBase(v, false);
    const double to = nextSlideDown_ ? from + slideDistance_ : from - slideDistance_;
    nextSlideDown_ = !nextSlideDown_;
    slideTo(v, false, to, true);
  }
}

void Game1::becomeCurrent(Vossik& n) {
  // the catch turn, numerically from where it points: it never wraps at 360
  tween(n.sprite, TweenTo{.rotation = n.rotateTo}, SwingPeriod_, 0, Easing::Linear);
  tween(n.aimer, TweenTo{.rotation = n.rotateTo}, SwingPeriod_, 0, Easing::Linear);
  n.aimer->setAlpha(options_.guide ? 1 : 0);
  n.marker->setAlpha(0);
  // index counts from 1, so vossiks_[n.index] is the vossik after n; the last one has no successor
  // to mark.
  if (n.index < kVossiks) vossiks_[n.index].marker->setAlpha(1);
  nextVossik_ += 1;
  currentVossik_ += 1;
  // The first swing comes one period later, as the catch turn ends, and goes to rotateTo + 45.
  aimPhase_ = 1;
  slideTween_ = {};
  // the first slide is held by no handle, so the shot does not stop it
  if (n.vossikType == 2) {
    // With slideDistance_ 90 and x 240, a left slider goes to 180 first. nextSlideRight_ then
    // brings it back to 240, so it swings between its start and that point.
    const double dx = slideDistance_ / 1.5;
    slideTo(n, true, n.left ? n.x() - dx : n.x() + dx, false);
    nextSlideRight_ = n.left;
  } else if (n.vossikType == 3) {
    slideTo(n, false, n.y() - slideDistance_, false);
    nextSlideDown_ = true;
  }
  startAimTimers();
}

void Game1::startAimTimers() {
  // The former vossik's timers must go first, or two sets would step the new one.
  cancel(AimTimer_);
  cancel(SlideTimer_);
  AimTimer_ = every(SwingPeriod_, 50000, [this](int) { RotateVossik(); });
  SlideTimer_ = every(slideTime_, 50000, [this](int) { SlideVossik(); });
}

void Game1::stopAtShot() {
  cancel(AimTimer_);
  cancel(SlideTimer_);
  cancel(MyVossikTrans_);
}

void Game1::driftVossik(Vossik& v) {
  v.myMoveMentInt += 1;
  if (v.myMoveMentInt == 50) {
    v.myMoveMentInt = 0;
    // left names the way it is moving now, so the opposite velocity is set before the flag flips.
    v.body->setLinearVelocity(v.left ? v.Velocity : -v.Velocity, 0);
    v.left = !v.left;
  }
  v.aimer->setX(v.x());
}

void Game1::followVossik(Vossik& v) {
  v.marker->setPosition(v.x(), v.y());
  v.marker->setRotation(v.rotation());
  if (const auto it = blasts_.find(v.index); it != blasts_.end()) {
    it->second->setPosition(v.x(), v.y());
    it->second->setRotation(v.rotation());
  }
}

}  // namespace pv::levels
