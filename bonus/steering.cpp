/*
 * Advances the rocket's sideways speed, lean and place by one frame; all three carry over to the
 * next call.
 */
#include "bonus/steering.h"

namespace pv::bonus {

void Steering::frame(SteerState state) {
  int& v = lateralSpeed;
  if (state == SteerState::Left) {
    // Tested before the move, so the rocket can end up beyond the wall: held left at x 41 and
    // speed -16 it reaches 25, and the next frame stops it there.
    if (x < kLeftWall) {
      v = 0;
      tilt = 0;
    } else {
      if (v != -kTopSpeed) v -= 1;
      tilt = v;
      x += v;
    }
  } else if (state == SteerState::None) {
    if (x < kLeftWall) {
      v = 0;
      tilt = 0;
    } else {
      if (v < 0) v += 1;
      if (v != 0) {
        tilt = v;
        x += v;
      }
    }
  }
  if (state == SteerState::Right) {
    if (x > kRightWall) {
      v = 0;
      tilt = 0;
    } else {
      if (v != kTopSpeed) v += 1;
      tilt = v;
      x += v;
    }
  } else if (state == SteerState::None) {
    if (x > kRightWall) {
      v = 0;
      tilt = 0;
    } else {
      if (v > 0) v -= 1;
      if (v != 0) {
        tilt = v;
        x += v;
      }
    }
  }
}

}  // namespace pv::bonus
