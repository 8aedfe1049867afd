#pragma once

namespace pv::bonus {

/// Which half of the screen the player holds.
enum class SteerState { Left = 0, None = 1, Right = 2 };

/// The rocket's sideways motion, one launched frame at a time. `lateralSpeed` is in points
/// per frame and is also the rocket's lean in degrees.
struct Steering {
  static constexpr int kTopSpeed = 16;
  static constexpr double kLeftWall = 40;
  static constexpr double kRightWall = 440;

  double x = 240;
  int lateralSpeed = 0;
  double tilt = 0;

  /// One frame: the left-side step (Left or None), then the right-side step (Right or
  /// None). A held half speeds up by one each frame; only the wall on that side stops the
  /// rocket, dead and upright. With nothing held the speed falls by one a frame toward 0,
  /// and on the frame it reaches 0 the rocket neither moves nor straightens.
  void frame(SteerState state);
};

}  // namespace pv::bonus
