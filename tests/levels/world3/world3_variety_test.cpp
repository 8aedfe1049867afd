// World 3's levels are not copies: none repeats a run of more than three vossik placements
// of another level of any world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/slot_plan.h"
#include "levels/layout_shelf.h"
#include "levels/level_layout.h"
#include "tests/levels/vossik_runs.h"

namespace {

using pv::levels::LevelLayout;

struct Placed {
  int world, level;
  LevelLayout layout;
};

/// Every level of every world that has a layout of its own.
std::vector<Placed> laidOutLevels() {
  std::vector<Placed> out;
  for (int world = 1; world <= 3; ++world)
    for (int level : pv::vossikSlots()) {
      std::string error;
      if (auto L = pv::levels::layoutsOf(world).layoutFor(level, error)) out.push_back({world, level, std::move(*L)});
    }
  return out;
}

TEST(World3Variety, NoLevelRepeatsARunOfMoreThanThreeVossikPlacementsOfAnyOtherLevel) {
  const auto levels = laidOutLevels();
  int world3 = 0;
  for (const Placed& a : levels) {
    if (a.world != 3) continue;
    ++world3;
    for (const Placed& b : levels) {
      if (&a == &b) continue;
      EXPECT_LE(pvtest::sharedRun(a.layout, b.layout, 10), 3)
          << "world 3 level " << a.level << " and world " << b.world << " level " << b.level
          << " place the same vossiks";
    }
  }
  EXPECT_GE(world3, 1) << "world 3 has no level laid out";
}

TEST(World3Variety, TheRunCheckSeesAShiftedCopy) {
  const auto levels = laidOutLevels();
  ASSERT_FALSE(levels.empty());
  LevelLayout copy = levels.front().layout;
  for (std::size_t i = 4; i < copy.vossiks.size(); ++i) copy.vossiks[i].x += 40;
  EXPECT_EQ(pvtest::sharedRun(levels.front().layout, copy, 10), 4);
}

}  // namespace
