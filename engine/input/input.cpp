/*
 * Turns queued finger events into touches and taps. Each event is offered to the overlay, then
 * deliver updates that finger's record and looks for a receiver. Candidates are collected in one
 * walk before a listener runs, and their reach is checked again just before each call, because
 * listeners may change the display list.
 */
#include "engine/input/input.h"

#include <cmath>

namespace engine {

void Input::dispatch(double nowMs) {
  // Takes the batch out first, so a touch queued by a listener waits for the next dispatch and
  // does not disturb this loop.
  auto events = std::move(queued_);
  queued_.clear();
  for (const auto& t : events)
    if (!(overlay_ && overlay_(t))) deliver(t, nowMs);
}

void Input::setFocus(DisplayObject* obj, int id) {
  auto it = fingers_.find(id);
  // Focus can be set only while the finger is down.
  if (it == fingers_.end()) return;
  if (obj)
    it->second.focus = obj->weak_from_this();
  else
    it->second.focus.reset();
}

bool Input::collect(const std::shared_ptr<DisplayObject>& o, const Affine& parentToScreen, bool live, bool areaWanted,
                    const Probe& probe) const {
  // A hidden object adds no area to a listening group above it. One at alpha 0 or with touches off
  // still does, though it receives nothing itself.
  if (!o->visible()) return false;
  live = live && o->touchEnabled() && o->alpha() > 0 && !o->removed();
  const bool listens = live && (probe.taps ? o->hasTapListener() : o->hasTouchListener());
  const bool isGroup = o->type() == NodeType::Group;
  // Out of reach and nobody above asks for its area: nothing inside can matter.
  if (!listens && !areaWanted && !(live && isGroup)) return false;
  const Affine toScreen = parentToScreen * o->localTransform();
  bool on = false;
  if (isGroup) {
    const auto& kids = static_cast<const Group&>(*o).children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      on = collect(*it, toScreen, live, areaWanted || listens, probe) || on;
  } else {
    on = o->coversScreenPoint(toScreen, probe.x, probe.y);
  }
  // Pushed after its children, so a group comes behind them in the front-to-back list.
  if (listens && on) probe.out->push_back(o);
  return on;
}

std::vector<std::shared_ptr<DisplayObject>> Input::objectsUnder(double x, double y, bool taps) const {
  std::vector<std::shared_ptr<DisplayObject>> hits;
  collect(stage_, Affine{}, true, false, Probe{x, y, taps, &hits});
  return hits;
}

void Input::deliver(const RawTouch& t, double nowMs) {
  if (t.phase == TouchPhase::Began) {
    fingers_[t.id] = Finger{t.x, t.y, {}};
  } else if (!fingers_.count(t.id)) {
    return;  // a finger we never saw go down
  }
  // A copy, because a listener may clear the records through endAllTouches while this event is
  // still being delivered.
  Finger finger = fingers_[t.id];
  const bool last = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
  // Erased before delivery, so setFocus called from a listener for the last event has no effect.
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
  auto focus = finger.focus.lock();
  if (focus && !focus->inReach()) {
    focus.reset();
    if (auto it = fingers_.find(t.id); it != fingers_.end()) it->second.focus.reset();
  }
  if (focus) {
    e.target = focus.get();
    focus->dispatchTouch(e);
    // Focus counts as handled whatever the listener returns, so the runtime listeners do not hear
    // this event.
    handled = true;
  } else {
    // The list holds shared handles, so an object removed by a listener stays alive until the loop
    // ends.
    for (auto& o : objectsUnder(t.x, t.y, false)) {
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

  // Tried even when the touch was handled, but not after a cancel. A lift 6 points right and 8
  // down from the start is exactly 10 away and still a tap.
  if (t.phase == TouchPhase::Ended && std::hypot(t.x - finger.xStart, t.y - finger.yStart) <= kTapSlop) {
    TapEvent tap{t.x, t.y, nowMs, nullptr};
    for (auto& o : objectsUnder(t.x, t.y, true)) {
      if (!o->takesTouches()) continue;
      tap.target = o.get();
      if (o->dispatchTap(tap)) break;
    }
  }
}

}  // namespace engine
