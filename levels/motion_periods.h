#pragma once

namespace pv::levels {

/// A DriftVossik reverses every this many frames; its counter `myMoveMentInt` stands at
/// 0 to kDriftFrames - 1 between frames.
inline constexpr int kDriftFrames = 50;
/// A moving log ("Left", "Right", "Up", "Down") reverses every this many frames; its counter
/// stands at 0 to kMoverFrames - 1 between frames.
inline constexpr int kMoverFrames = 70;

/// One frame of a reversal counter: true on the frame it reaches `period` and starts again
/// at 0. A counter that stands at or beyond the last count, however it got there, reverses
/// at once instead of counting on toward an overflow.
inline bool countToReversal(int& counter, int period) {
  if (counter >= period - 1) {
    counter = 0;
    return true;
  }
  ++counter;
  return false;
}

}  // namespace pv::levels
