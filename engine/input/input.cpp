#include "engine/input/input.h"

#include <cmath>

namespace engine {

void Input::dispatch(double nowMs) {
  auto events = std::move(queued_);
  queued_.clear();
  for (const auto& t : events)
    if (!(overlay_ && overlay_(t))) deliver(t, nowMs);
}

void Input::setFocus(DisplayObject* obj, int id) {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  if (obj)
    it->second.focus = obj->weak_from_this();
  else
    it->second.focus.reset();
}

void Input::collect(const std::shared_ptr<DisplayObject>& o, double x, double y, bool taps,
                    std::vector<std::shared_ptr<DisplayObject>>& out) const {
  if (!o->visible() || !o->touchEnabled()) return;
  if (o->type() == NodeType::Group) {
    const auto& kids = static_cast<Group&>(*o).children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(*it, x, y, taps, out);
  }
  const bool wants = taps ? o->hasTapListener() : o->hasTouchListener();
  if (wants && o->takesTouches() && o->hitsScreenPoint(x, y)) out.push_back(o);
}

void Input::deliver(const RawTouch& t, double nowMs) {
  if (t.phase == TouchPhase::Began) {
    fingers_[t.id] = Finger{t.x, t.y, {}};
  } else if (!fingers_.count(t.id)) {
    return;  // a finger we never saw go down
  }
  Finger finger = fingers_[t.id];
  const bool last = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
  if (last) fingers_.erase(t.id);

  TouchEvent e;
  e.phase = t.phase;
  e.id = t.id;
  e.x = t.x;
  e.y = t.y;
  e.xStart = finger.xStart;
  e.yStart = finger.yStart;
  e.time = nowMs;

  bool handled = false;
  if (auto focus = finger.focus.lock(); focus && !focus->removed()) {
    e.target = focus.get();
    focus->dispatchTouch(e);
    handled = true;
  } else {
    std::vector<std::shared_ptr<DisplayObject>> hits;
    collect(stage_, t.x, t.y, false, hits);
    for (auto& o : hits) {
      if (!o->takesTouches()) continue;  // an earlier listener removed or hid it
      e.target = o.get();
      if (o->dispatchTouch(e)) {
        handled = true;
        break;
      }
    }
  }
  if (!handled) {
    e.target = nullptr;
    runtime_.call(e);
  }

  if (t.phase == TouchPhase::Ended && std::hypot(t.x - finger.xStart, t.y - finger.yStart) <= kTapSlop) {
    std::vector<std::shared_ptr<DisplayObject>> hits;
    collect(stage_, t.x, t.y, true, hits);
    TapEvent tap{t.x, t.y, nowMs, nullptr};
    for (auto& o : hits) {
      if (!o->takesTouches()) continue;
      tap.target = o.get();
      if (o->dispatchTap(tap)) break;
    }
  }
}

}  // namespace engine
