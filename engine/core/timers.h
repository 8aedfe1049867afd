#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/frame.h"

namespace engine {

/// A timer handle is a value: it goes stale when its timer ends or is cancelled, and
/// cancelling a stale handle does nothing.
struct TimerHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

/// Timers with a delay and a repeat count, run once per frame on the game clock.
/// A timer fires at most once per frame; its next due time is counted from the previous
/// due time, not from the frame it fired in.
class Timers {
 public:
  /// Calls fn(count) every delayMs, `repeats` times (0: without end). count starts at 1.
  TimerHandle add(double nowMs, double delayMs, int repeats, std::function<void(int)> fn, OwnerId owner);
  void cancel(TimerHandle& handle);
  bool active(TimerHandle handle) const { return handle.id && timers_.count(handle.id) > 0; }
  void cancelOwner(OwnerId owner);
  int countOwner(OwnerId owner) const;
  int count() const { return static_cast<int>(timers_.size()); }

  /// Fires every timer that is due at nowMs and existed before this call.
  void run(double nowMs);

 private:
  struct Timer {
    double due;
    double delay;
    int repeats;
    int fired = 0;
    OwnerId owner;
    std::function<void(int)> fn;
  };
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, Timer> timers_;
};

}  // namespace engine
