#pragma once

#include <functional>
#include <memory>

#include "engine/app/engine.h"

namespace pv::levels {

/// The timers and tweens of one scene, tagged with the scene's owner id, for the parts of a
/// level scene (chrome, end screens, fireworks) that live outside the scene class: the
/// scene's teardown cancels them with everything else the scene registered.
class SceneClock {
 public:
  SceneClock(engine::Engine& engine, engine::OwnerId owner) : engine_(engine), owner_(owner) {}

  engine::Engine& engine() const { return engine_; }
  engine::OwnerId owner() const { return owner_; }
  double now() const { return engine_.now(); }

  engine::TimerHandle after(double ms, std::function<void()> fn) const {
    return engine_.timers.add(now(), ms, 1, [fn = std::move(fn)](int) { fn(); }, owner_);
  }
  engine::TimerHandle every(double ms, int repeats, std::function<void(int)> fn) const {
    return engine_.timers.add(now(), ms, repeats, std::move(fn), owner_);
  }
  engine::TweenHandle tween(const std::shared_ptr<engine::DisplayObject>& target, engine::TweenTo to, double ms,
                            double delay = 0, engine::Easing easing = engine::Easing::Linear,
                            std::function<void()> done = {}) const {
    return engine_.tweens.to(now(), target, to, ms, delay, easing, std::move(done), owner_);
  }
  void cancel(engine::TimerHandle& h) const { engine_.timers.cancel(h); }
  void cancel(engine::TweenHandle& h) const { engine_.tweens.cancel(h); }

 private:
  engine::Engine& engine_;
  engine::OwnerId owner_;
};

}  // namespace pv::levels
