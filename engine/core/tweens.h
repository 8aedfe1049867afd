#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/easing.h"
#include "engine/core/frame.h"

namespace engine {

class DisplayObject;

struct TweenHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

/// The properties a tween moves; unset ones stay as they are.
struct TweenTo {
  std::optional<double> x, y, rotation, xScale, yScale, alpha;
};

/// Tweens are functions of game time: each property runs from the value it has when the
/// delay ends to its target, eased, and lands exactly on the target at the first frame at or
/// after the end, when the completion runs. Cancelling never runs the completion; a tween
/// whose object was removed stops quietly. Rotation never wraps at 360.
class Tweens {
 public:
  TweenHandle to(double nowMs, std::shared_ptr<DisplayObject> target, TweenTo props, double timeMs, double delayMs,
                 Easing easing, std::function<void()> onComplete, OwnerId owner);
  void cancel(TweenHandle& handle);
  bool active(TweenHandle handle) const { return handle.id && tweens_.count(handle.id) > 0; }
  void cancelOwner(OwnerId owner);
  void cancelTarget(const DisplayObject* target);
  int countOwner(OwnerId owner) const;
  int count() const { return static_cast<int>(tweens_.size()); }

  void run(double nowMs);

 private:
  struct Tween {
    std::weak_ptr<DisplayObject> target;
    TweenTo to, from;
    bool started = false;
    double start, time;
    Easing easing;
    std::function<void()> onComplete;
    OwnerId owner;
  };
  static void apply(DisplayObject& o, const TweenTo& from, const TweenTo& to, double k);
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, Tween> tweens_;
};

}  // namespace engine
