#pragma once

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger's touch, in content points, with the game time in ms.
struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  int id = 0;
  double x = 0, y = 0;
  double xStart = 0, yStart = 0;
  double time = 0;
  DisplayObject* target = nullptr;
};

/// A touch that began and ended on an object without wandering off.
struct TapEvent {
  double x = 0, y = 0;
  double time = 0;
  DisplayObject* target = nullptr;
};

}  // namespace engine
