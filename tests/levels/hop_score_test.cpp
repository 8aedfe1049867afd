/*
 * Compares the points and popup number of a hop with a table: ticks up to myTimer + 1 earn 1000,
 * and each later tick drops one step until 50 points and popup 6 are reached.
 */
#include "levels/hop_score.h"

#include <gtest/gtest.h>

namespace {

TEST(HopScore, FollowsTheTicksPastTheAllowance) {
  struct Row {
    int myTimer, ticks, points, popup;
  };
  // With myTimer 3, tick 4 is the last paid in full, so tick 5 gives 650 and popup 2.
  const Row table[] = {
      {0, 0, 1000, 1}, {0, 1, 1000, 1}, {0, 2, 650, 2}, {0, 3, 400, 3}, {0, 4, 250, 4},
      {0, 5, 100, 5},  {0, 6, 50, 6},   {0, 50, 50, 6}, {3, 4, 1000, 1}, {3, 5, 650, 2},
      {3, 6, 400, 3},  {3, 7, 250, 4},  {3, 8, 100, 5}, {3, 9, 50, 6},   {19, 20, 1000, 1},
  };
  for (const Row& r : table) {
    const auto s = pv::levels::hopScore(r.ticks, r.myTimer);
    EXPECT_EQ(s.points, r.points) << "myTimer " << r.myTimer << " ticks " << r.ticks;
    EXPECT_EQ(s.popup, r.popup) << "myTimer " << r.myTimer << " ticks " << r.ticks;
  }
}

}  // namespace
