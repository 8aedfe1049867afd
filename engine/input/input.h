#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/frame_listeners.h"
#include "engine/display/display_object.h"

namespace engine {

/// A finger event from a backend or an input script, in content points.
struct RawTouch {
  TouchPhase phase;
  int id;
  double x, y;
};

/// Touch and tap dispatch over the display list.
/// - A touch goes to the object that has touch focus for that finger; otherwise to the
///   front-most objects under the finger that take touches, front to back, until one
///   handles it (returns true); otherwise to the runtime touch listeners.
/// - A tap is delivered when a finger lifts no further than kTapSlop points from where it
///   went down: to the front-most object under the finger with a tap listener, and on
///   backwards until one handles it.
/// Several fingers may be down at once; the mouse acts as finger 0.
class Input {
 public:
  static constexpr double kTapSlop = 10;

  explicit Input(std::shared_ptr<Group> stage) : stage_(std::move(stage)) {}

  void queue(const RawTouch& t) { queued_.push_back(t); }
  /// Delivers the queued events of this frame.
  void dispatch(double nowMs);

  /// Sends every later event of finger `id` to obj; nullptr gives the finger back.
  void setFocus(DisplayObject* obj, int id);
  ListenerList<const TouchEvent&>& runtimeTouch() { return runtime_; }
  const ListenerList<const TouchEvent&>& runtimeTouch() const { return runtime_; }

  /// Ends every touch in progress without a word to anyone: the later moves and lifts of
  /// those fingers are ignored, so no tap or drag carries across a change of scene.
  void endAllTouches() { fingers_.clear(); }

  /// Fingers down now.
  int fingersDown() const { return static_cast<int>(fingers_.size()); }

 private:
  struct Finger {
    double xStart, yStart;
    std::weak_ptr<DisplayObject> focus;
  };
  void deliver(const RawTouch& t, double nowMs);
  void collect(const std::shared_ptr<DisplayObject>& o, double x, double y, bool taps,
               std::vector<std::shared_ptr<DisplayObject>>& out) const;

  std::shared_ptr<Group> stage_;
  std::vector<RawTouch> queued_;
  std::map<int, Finger> fingers_;
  ListenerList<const TouchEvent&> runtime_;
};

}  // namespace engine
