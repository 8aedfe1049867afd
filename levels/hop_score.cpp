/*
 * Scores a hop by its lateness past the allowance.
 */
#include "levels/hop_score.h"

namespace pv::levels {

HopScore hopScore(int hopTicks, int myTimer) {
  static constexpr int kSteps[] = {650, 400, 250, 100};
  const int m = 2 + myTimer;
  if (hopTicks < m) return {1000, 1};
  // With myTimer 1, m is 3, so 5 ticks give over 2: 250 points, popup 4.
  const int over = hopTicks - m;
  if (over < 4) return {kSteps[over], 2 + over};
  return {50, 6};
}

}  // namespace pv::levels
