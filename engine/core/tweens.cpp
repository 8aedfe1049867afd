/*
 * Runs property animations on the game clock. Adding a tween only stores it under a new id; each
 * run moves the due ones along their curve, from values read at their first due frame, and drops
 * those that finish or lose their object. Objects are held weakly, so a tween does not keep one
 * alive.
 */
#include "engine/core/tweens.h"

#include <algorithm>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

TweenHandle Tweens::to(double nowMs, std::shared_ptr<DisplayObject> target, TweenTo props, double timeMs,
                       double delayMs, Easing easing, std::function<void()> onComplete, OwnerId owner) {
  const std::uint64_t id = nextId_++;
  Tween t;
  t.target = target;
  t.to = props;
  t.start = nowMs + delayMs;
  t.time = timeMs;
  t.easing = easing;
  t.onComplete = std::move(onComplete);
  t.owner = owner;
  tweens_.emplace(id, std::move(t));
  return TweenHandle{id};
}

void Tweens::cancel(TweenHandle& handle) {
  if (handle.id) tweens_.erase(handle.id);
  handle.id = 0;
}

void Tweens::cancelOwner(OwnerId owner) {
  std::erase_if(tweens_, [owner](const auto& kv) { return kv.second.owner == owner; });
}

void Tweens::cancelTarget(const DisplayObject* target) {
  std::erase_if(tweens_, [target](const auto& kv) { return kv.second.target.lock().get() == target; });
}

int Tweens::countOwner(OwnerId owner) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [owner](const auto& kv) { return kv.second.owner == owner; }));
}

void Tweens::apply(DisplayObject& o, const TweenTo& from, const TweenTo& to, double k) {
  // Returning b itself avoids the rounding error that a + (b - a) can leave.
  auto mix = [k](double a, double b) { return k >= 1 ? b : a + (b - a) * k; };
  if (to.x || to.y) {
    const double nx = to.x ? mix(*from.x, *to.x) : o.x();
    const double ny = to.y ? mix(*from.y, *to.y) : o.y();
    o.setPosition(nx, ny);
  }
  if (to.rotation) o.setRotation(mix(*from.rotation, *to.rotation));
  if (to.xScale) o.setXScale(mix(*from.xScale, *to.xScale));
  if (to.yScale) o.setYScale(mix(*from.yScale, *to.yScale));
  if (to.alpha) o.setAlpha(mix(*from.alpha, *to.alpha));
}

void Tweens::run(double nowMs) {
  // Completions may add or cancel tweens while this runs, so it walks a copy of the ids and looks
  // each one up again; tweens added meanwhile wait for the next run.
  std::vector<std::uint64_t> ids;
  ids.reserve(tweens_.size());
  for (const auto& kv : tweens_) ids.push_back(kv.first);
  for (std::uint64_t id : ids) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) continue;
    Tween& t = it->second;
    if (nowMs + 1e-9 < t.start) continue;
    auto obj = t.target.lock();
    if (!obj || obj->removed()) {
      tweens_.erase(it);
      continue;
    }
    if (!t.started) {
      t.started = true;
      t.from.x = obj->x();
      t.from.y = obj->y();
      t.from.rotation = obj->rotation();
      t.from.xScale = obj->xScale();
      t.from.yScale = obj->yScale();
      t.from.alpha = obj->alpha();
    }
    const bool done = t.time <= 0 || nowMs + 1e-9 >= t.start + t.time;
    // With start 100 and time 200, nowMs = 150 gives t = 0.25; InQuad makes that 0.0625, so a move
    // from 0 to 160 stands at 10.
    const double k = done ? 1.0 : ease(t.easing, (nowMs - t.start) / t.time);
    apply(*obj, t.from, t.to, k);
    if (done) {
      // Taken out before the erase destroys it; the tween is already inactive when its completion
      // runs.
      auto fn = std::move(t.onComplete);
      tweens_.erase(it);
      if (fn) fn();
    }
  }
}

}  // namespace engine
