#include "engine/core/timers.h"

#include <algorithm>
#include <vector>

namespace engine {

TimerHandle Timers::add(double nowMs, double delayMs, int repeats, std::function<void(int)> fn, OwnerId owner) {
  const std::uint64_t id = nextId_++;
  timers_.emplace(id, Timer{nowMs + delayMs, delayMs, repeats, 0, owner, std::move(fn)});
  return TimerHandle{id};
}

void Timers::cancel(TimerHandle& handle) {
  if (handle.id) timers_.erase(handle.id);
  handle.id = 0;
}

void Timers::cancelOwner(OwnerId owner) {
  std::erase_if(timers_, [owner](const auto& kv) { return kv.second.owner == owner; });
}

int Timers::countOwner(OwnerId owner) const {
  return static_cast<int>(std::count_if(timers_.begin(), timers_.end(),
                                        [owner](const auto& kv) { return kv.second.owner == owner; }));
}

void Timers::run(double nowMs) {
  // Due timers fire in order of due time, then of creation; a timer created by a callback
  // waits for the next frame.
  std::vector<std::pair<double, std::uint64_t>> due;
  for (const auto& [id, t] : timers_)
    if (t.due <= nowMs + 1e-9) due.emplace_back(t.due, id);
  std::sort(due.begin(), due.end());
  for (const auto& [when, id] : due) {
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;  // cancelled by an earlier callback
    Timer& t = it->second;
    t.fired += 1;
    const int count = t.fired;
    const bool last = t.repeats > 0 && t.fired >= t.repeats;
    auto fn = last ? std::move(t.fn) : t.fn;
    if (last)
      timers_.erase(it);
    else
      t.due += t.delay > 0 ? t.delay : kFrameMs;
    fn(count);
  }
}

}  // namespace engine
