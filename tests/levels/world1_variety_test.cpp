// World 1's levels read as twenty levels, not copies, and meet the world's figures for the
// angles their vossiks start at: most catching vossiks face the one before them, and most of
// the rest point straight up to be entered from above; and 28 of their hops run level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "levels/layout_shelf.h"
#include "levels/level_layout.h"
#include "tests/levels/vossik_runs.h"

namespace {

using pv::levels::LevelLayout;

const int kWorld1Levels[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23};

LevelLayout levelOf(int n) {
  std::string error;
  const auto L = pv::levels::layoutsOf(1).layoutFor(n, error);
  EXPECT_TRUE(L) << error;
  return L.value_or(LevelLayout{});
}

using pvtest::sharedRun;

TEST(World1Variety, NoTwoLevelsShareARunOfMoreThanThreeVossikPlacements) {
  std::vector<LevelLayout> levels;
  for (int n : kWorld1Levels) levels.push_back(levelOf(n));
  for (std::size_t a = 0; a < levels.size(); ++a)
    for (std::size_t b = a + 1; b < levels.size(); ++b)
      EXPECT_LE(sharedRun(levels[a], levels[b], 10), 3)
          << "levels " << kWorld1Levels[a] << " and " << kWorld1Levels[b] << " place the same vossiks";
}

TEST(World1Variety, TheRunCheckSeesACopy) {
  LevelLayout a;
  for (int i = 0; i < 10; ++i) a.vossiks.push_back({.x = 160.0 + (i % 2) * 80, .y = 285.0 - 90 * i});
  LevelLayout b = a;
  for (auto& v : b.vossiks) v.x += 5;
  EXPECT_EQ(sharedRun(a, b, 10), 10);
  b.vossiks[4].x += 40;
  EXPECT_EQ(sharedRun(a, b, 10), 5);
}

TEST(World1Variety, StartAnglesFaceTheHopOrPointUp) {
  int facing = 0, up = 0, catching = 0, turnsTo135 = 0;
  for (int n : kWorld1Levels) {
    const LevelLayout L = levelOf(n);
    for (std::size_t i = 0; i < L.vossiks.size(); ++i) {
      turnsTo135 += L.vossiks[i].rotateTo == 135;
      if (i == 0) continue;
      const auto &v = L.vossiks[i], &p = L.vossiks[i - 1];
      const double toward = std::fmod(std::atan2(p.x - v.x, -(p.y - v.y)) * 180 / 3.14159265358979 + 360, 360);
      const double off = std::fabs(std::fmod(v.rotation - toward + 540, 360) - 180);
      ++catching;
      if (off <= 45) ++facing;
      else if (std::fmod(v.rotation, 360) == 0) ++up;
    }
  }
  EXPECT_EQ(catching, 180);
  EXPECT_EQ(facing, 155) << "catching vossiks that start within 45 degrees of the way to the vossik before";
  EXPECT_GT(2 * up, catching - facing) << "most of the others point straight up";
  EXPECT_GE(turnsTo135, 1) << "a vossik that turns to 135 when it catches";
}

/// Hops that join two vossiks at the same height, so that the camera pans sideways only.
int levelHops(const LevelLayout& L) {
  int level = 0;
  for (std::size_t i = 1; i < L.vossiks.size(); ++i) level += L.vossiks[i].y == L.vossiks[i - 1].y;
  return level;
}

TEST(World1Variety, TwentyEightHopsRunLevel) {
  int level = 0, hops = 0;
  for (int n : kWorld1Levels) {
    const LevelLayout L = levelOf(n);
    level += levelHops(L);
    hops += static_cast<int>(L.vossiks.size()) - 1;
  }
  EXPECT_EQ(hops, 180);
  EXPECT_EQ(level, 28) << "hops between two vossiks at the same height";
}

TEST(World1Variety, TheLevelHopCountSeesOnlyEqualHeights) {
  LevelLayout L;
  for (double y : {285.0, 285.0, 200.0, 199.0, 199.0, 199.0}) L.vossiks.push_back({.x = 160, .y = y});
  EXPECT_EQ(levelHops(L), 3);
}

}  // namespace
