#pragma once

namespace pv::bonus {

/// The course's downward speed after the Launch: each launched frame moves by the speed
/// it has, then the first 50 frames add 0.1 to it, so the moves run 0, 0.1, ... 4.9 and
/// then 5 points a frame for good.
struct ScrollRamp {
  static constexpr int kRampFrames = 50;
  static constexpr double kStep = 0.1;

  double scrollSpeed = 0;
  int rampFrames = 0;

  /// The move of this frame; the ramp steps after it.
  double frame() {
    const double move = scrollSpeed;
    if (rampFrames < kRampFrames) {
      rampFrames += 1;
      // counted from the frames, so that the full speed is exactly 5
      scrollSpeed = rampFrames * kStep;
    }
    return move;
  }
};

}  // namespace pv::bonus
