#include "engine/app/engine.h"
#include "levels/motion_periods.h"
#include "levels/vossik_level.h"

namespace pv::levels {

using engine::Easing;
using engine::TweenTo;

void VossikLevel::RotateVossik() {
  Vossik& v = current();
  double target = v.rotateTo;
  switch (aimPhase_) {
    case 1: target = v.rotateTo + 45; break;
    case 2: target = v.rotateTo; break;
    case 3: target = v.rotateTo - 45; break;
    default: target = v.rotateTo; break;
  }
  aimPhase_ = aimPhase_ % 4 + 1;
  switch (traitsOf(v.kind).aim) {
    case AimMotion::Sweep: turnAim(v, target, SwingPeriod_, Easing::Linear); break;
    case AimMotion::Step: turnAim(v, target, SwingPeriod_ / 2, Easing::InOutExpo); break;
    case AimMotion::Ratchet:
      turnAim(v, v.rotateTo + RatchetStep_ * (v.left ? -45 : 45), SwingPeriod_ / 2, Easing::InOutExpo);
      break;
    default: break;
  }
  RatchetStep_ += 1;
}

void VossikLevel::turnAim(Vossik& v, double target, double ms, Easing easing) {
  MyVossikTrans_ = tween(v.sprite, TweenTo{.rotation = target}, ms, 0, easing);
  tween(v.aimer, TweenTo{.rotation = target}, ms, 0, easing);
}

double VossikLevel::slideBase(const Vossik& v, bool sideways) const {
  // The step comes on the frame its slide ends, before that slide has made its last move:
  // it goes on from where the running slide ends, so the swing never creeps.
  if (const_cast<VossikLevel*>(this)->engine().tweens.active(slideTween_)) return slideEnd_;
  return sideways ? v.x() : v.y();
}

void VossikLevel::slideTo(Vossik& v, bool sideways, double to, bool keep) {
  const TweenTo move = sideways ? TweenTo{.x = to} : TweenTo{.y = to};
  slideTween_ = tween(v.sprite, move, slideTime_, 0, Easing::Linear);
  slideEnd_ = to;
  if (keep) MyVossikTrans_ = slideTween_;
  tween(v.aimer, move, slideTime_, 0, Easing::Linear);
}

void VossikLevel::SlideVossik() {
  Vossik& v = current();
  const SlideMotion slide = traitsOf(v.kind).slide;
  if (slide == SlideMotion::Sideways) {
    const double dx = sideSlide();
    const double from = slideBase(v, true);
    const double to = nextSlideRight_ ? from + dx : from - dx;
    nextSlideRight_ = !nextSlideRight_;
    slideTo(v, true, to, true);
  } else if (slide == SlideMotion::Lift) {
    const double from = slideBase(v, false);
    const double to = nextSlideDown_ ? from + slideDistance_ : from - slideDistance_;
    nextSlideDown_ = !nextSlideDown_;
    slideTo(v, false, to, true);
  }
}

void VossikLevel::becomeCurrent(Vossik& n) {
  // the catch turn, numerically from where it points: it never wraps at 360
  tween(n.sprite, TweenTo{.rotation = n.rotateTo}, SwingPeriod_, 0, Easing::Linear);
  tween(n.aimer, TweenTo{.rotation = n.rotateTo}, SwingPeriod_, 0, Easing::Linear);
  n.aimer->setAlpha(options_.guide ? 1 : 0);
  n.marker->setAlpha(0);
  if (n.index < kVossiks) vossiks_[n.index].marker->setAlpha(1);
  nextVossik_ += 1;
  currentVossik_ += 1;
  aimPhase_ = 1;
  slideTween_ = {};
  // the first slide is held by no handle, so the shot does not stop it
  const SlideMotion slide = traitsOf(n.kind).slide;
  if (slide == SlideMotion::Sideways) {
    const double dx = sideSlide();
    slideTo(n, true, n.left ? n.x() - dx : n.x() + dx, false);
    nextSlideRight_ = n.left;
  } else if (slide == SlideMotion::Lift) {
    slideTo(n, false, n.y() - slideDistance_, false);
    nextSlideDown_ = true;
  }
  RatchetStep_ = 1;
  // a spinner starts turning with its catch turn and goes on from rotateTo once that ends
  if (traitsOf(n.kind).spins) n.body->setAngularVelocity(n.Velocity);
  startAimTimers();
}

void VossikLevel::startAimTimers() {
  cancel(AimTimer_);
  cancel(SlideTimer_);
  AimTimer_ = every(SwingPeriod_, 50000, [this](int) { RotateVossik(); });
  SlideTimer_ = every(slideTime_, 50000, [this](int) { SlideVossik(); });
}

void VossikLevel::stopAtShot() {
  cancel(AimTimer_);
  cancel(SlideTimer_);
  cancel(MyVossikTrans_);
}

void VossikLevel::driftVossik(Vossik& v) {
  if (countToReversal(v.myMoveMentInt, kDriftFrames)) {
    v.body->setLinearVelocity(v.left ? v.Velocity : -v.Velocity, 0);
    v.left = !v.left;
  }
}

void VossikLevel::followVossik(Vossik& v) {
  // after the step, so a vossik that its body moved takes its companions along at once
  if (traitsOf(v.kind).drifts) v.aimer->setX(v.x());
  // the guide of a spinner points where the vossik points, frame by frame
  if (traitsOf(v.kind).spins) v.aimer->setRotation(v.rotation());
  v.marker->setPosition(v.x(), v.y());
  v.marker->setRotation(v.rotation());
  if (const auto it = blasts_.find(v.index); it != blasts_.end()) {
    it->second->setPosition(v.x(), v.y());
    it->second->setRotation(v.rotation());
  }
}

}  // namespace pv::levels
