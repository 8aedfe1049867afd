/*
 * Answers which slots are bonus levels, what a win unlocks and which scene a slot opens, all from
 * the one list kBonusSlots.
 */
#include "game/slot_plan.h"

#include <algorithm>

namespace pv {

bool isBonusSlot(int slot) { return std::find(slots::kBonusSlots.begin(), slots::kBonusSlots.end(), slot) != slots::kBonusSlots.end(); }

std::vector<int> vossikSlots() {
  std::vector<int> out;
  for (int slot = 1; slot <= slots::kLastSlot; ++slot)
    if (!isBonusSlot(slot)) out.push_back(slot);
  return out;
}

// One look ahead is enough because no two bonus slots are adjacent. Slot 23 gives 24.
int unlockedAfter(int slot) { return isBonusSlot(slot + 1) ? slot + 2 : slot + 1; }

std::string levelSceneFor(int world, int slot) {
  return (isBonusSlot(slot) ? "fire" : "game") + std::to_string(world);
}

std::string gridSceneFor(int world, int slot) {
  if (slot == 1) return "intro" + std::to_string(world);
  return levelSceneFor(world, slot);
}

}  // namespace pv
