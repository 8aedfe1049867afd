#pragma once

#include <functional>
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
/// - A touch goes to the object that has touch focus for that finger while that object is
///   in reach; otherwise to the front-most objects under the finger that take touches,
///   front to back, until one handles it (returns true); otherwise to the runtime touch
///   listeners. A focus whose object went out of reach (hidden, at alpha 0, or inside a
///   group that is) is dropped, and the finger is free again.
/// - A tap is delivered when a finger lifts no further than kTapSlop points from where it
///   went down: to the front-most object under the finger with a tap listener, and on
///   backwards until one handles it.
/// - Nothing inside a hidden group, a group at alpha 0 or a group with touches switched off
///   takes touches or taps, whatever its own alpha: a faded-out layer under an overlay is
///   out of reach.
/// Finding the objects under a finger is one walk of the display list that carries each
/// group's screen transform down: its cost grows with the number of objects, not with
/// the depth of the tree.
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

  /// What lies above the whole display list (the web popup) sees each raw touch first and
  /// keeps it from the display list when it returns true.
  void setOverlay(std::function<bool(const RawTouch&)> takes) { overlay_ = std::move(takes); }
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
  struct Probe {
    double x, y;
    bool taps;  // looking for tap listeners, else for touch listeners
    std::vector<std::shared_ptr<DisplayObject>>* out;
  };
  /// Pushes the objects under the probe that take its kind of event, front to back, and
  /// returns whether the point lies on a shown part of `o`. `live`: every group above
  /// takes touches; `areaWanted`: a group above listens and asks whether `o` is hit.
  bool collect(const std::shared_ptr<DisplayObject>& o, const Affine& parentToScreen, bool live, bool areaWanted,
               const Probe& probe) const;
  std::vector<std::shared_ptr<DisplayObject>> objectsUnder(double x, double y, bool taps) const;

  std::shared_ptr<Group> stage_;
  std::vector<RawTouch> queued_;
  std::map<int, Finger> fingers_;
  ListenerList<const TouchEvent&> runtime_;
  std::function<bool(const RawTouch&)> overlay_;
};

}  // namespace engine
