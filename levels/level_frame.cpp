/*
 * Runs the level's share of each frame and its larger effects. LevelFrame steps the features, then
 * the drifting vossiks, then the clouds; ShrinkLevel and buildTouches pass through the same
 * feature list.
 */
#include "engine/app/engine.h"
#include "engine/display/factory.h"
#include "levels/vossik_level.h"

namespace pv::levels {

using engine::Easing;
using engine::TweenTo;

namespace {
constexpr double kShrinkMs = 800;
constexpr int kBubbles = 40;
}  // namespace

void VossikLevel::LevelFrame(double nowMs) {
  // the features' own steps: the balloon's carry, the log movers
  for (LevelFeature* f : features_) f->frame();
  // drifters drift (their companions follow them after the step)
  for (Vossik& v : vossiks_)
    if (traitsOf(v.kind).drifts) driftVossik(v);
  CloudDrift(nowMs);
}

void VossikLevel::CloudDrift(double nowMs) {
  // Clouds move by elapsed time, not by frames; the time is stored even without clouds, so the
  // next difference spans one frame.
  const double dt = nowMs - lastFrameTime_;
  lastFrameTime_ = nowMs;
  if (clouds_) clouds_->drift(dt);
}

void VossikLevel::ShrinkLevel() {
  auto shrink = [this](const std::shared_ptr<engine::DisplayObject>& o, double scale) {
    // Targets are reckoned from where the object stands at the call, so a second call would shift
    // it by another 20 points.
    tween(o, TweenTo{.x = o->x() + 20, .y = o->y() - 20, .xScale = scale, .yScale = scale}, kShrinkMs, 0,
          Easing::InOutExpo);
  };
  for (LevelFeature* f : features_) f->shrink(shrink);
  for (Vossik& v : vossiks_) {
    // Half the level's scale, not half of 1: a 0.7 level shrinks to 0.35.
    shrink(v.sprite, LevelScale_ * 0.5);
    shrink(v.marker, LevelScale_ * 0.5);
    shrink(v.aimer, LevelScale_ * 0.5);
  }
}

void VossikLevel::buildTouches() {
  for (LevelFeature* f : features_) f->addTouches();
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
    // The end callback holds the bubble weakly, so it doesn't keep it alive and does nothing if
    // the bubble has already gone.
    std::weak_ptr<engine::DisplayObject> weak = bubble;
    tween(bubble, TweenTo{.x = tx, .y = ty, .alpha = 0.0}, ms, 0, Easing::Linear, [weak] {
      if (auto o = weak.lock()) o->removeSelf();
    });
  }
}

}  // namespace pv::levels
