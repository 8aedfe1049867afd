#include "shell/level_tile.h"

#include "game/slot_plan.h"
#include "game/star_rating.h"

namespace pv {

TileLook lookOfTile(int slot, long long progress, long long best) {
  TileLook t;  // open: blue with its number
  const bool locked = slot > progress;
  const bool passed = slot < progress;
  if (locked) {
    t.tile = "levelgrey";
    t.padlock = true;
    t.number = false;
  }
  if (passed) {
    t.star = true;
    t.stars = StarRating(best);
  }
  if (isBonusSlot(slot)) {
    t.tile = "levelpurple";
    if (passed) {
      t.tile = "levelbonus";
      // A bonus level passed by, or won without a single banana, looks never won.
      if (best == 0) {
        t.tile = "levelpurple";
        t.star = false;
        t.stars = 1;
      }
    }
  }
  if (slot == kGoalSlot) {
    t.tile = "banana";
    t.padlock = t.star = t.number = false;
    t.goal = true;
    t.smile = progress > kGoalSlot - 1;
  }
  t.taps = slot <= progress && slot != kGoalSlot;
  return t;
}

}  // namespace pv
