// The slot plan that the grid, the redirect, the win screen and the prover share.
#include <gtest/gtest.h>

#include "game/slot_plan.h"

namespace {

TEST(SlotPlan, BonusSlotsAreSixTwelveAndEighteen) {
  for (int slot = 1; slot <= pv::slots::kTiles; ++slot)
    EXPECT_EQ(pv::isBonusSlot(slot), slot == 6 || slot == 12 || slot == 18) << slot;
}

TEST(SlotPlan, VossikSlotsAreTheTwentyUpToTheLastSlot) {
  // The last slot is 23; leaving out the bonus slots 6, 12 and 18 gives 23 - 3 = 20 entries.
  const std::vector<int> expected = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23};
  EXPECT_EQ(pv::vossikSlots(), expected);
  EXPECT_EQ(pv::vossikSlots().back(), pv::slots::kLastSlot);
}

TEST(SlotPlan, EachSlotLeadsToItsScene) {
  struct Case {
    int world, slot;
    const char *grid, *level;
  };
  // Slot 1 of world 1 is the case where the two differ: the grid goes to "intro1", the level
  // itself is "game1". Slot 23 shows that the intro does not apply to the whole world, and bonus
  // slot 6 leads to a "fire" scene.
  const Case cases[] = {{1, 1, "intro1", "game1"}, {2, 6, "fire2", "fire2"}, {3, 7, "game3", "game3"},
                        {1, 23, "game1", "game1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(pv::gridSceneFor(c.world, c.slot), c.grid);
    EXPECT_EQ(pv::levelSceneFor(c.world, c.slot), c.level);
  }
}

}  // namespace
