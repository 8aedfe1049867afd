#pragma once

#include <string>

namespace pv {

/// How one slot's tile on the level grid looks, from the world's progress P (its furthest
/// unlocked slot) and the slot's best score.
struct TileLook {
  std::string tile = "levelblue";  ///< "levelblue", "levelgrey", "levelpurple", "levelbonus" or "banana"
  bool padlock = false;
  bool star = false;
  int stars = 1;  ///< the star picture's count; it stays 1 while the star is hidden
  bool number = true;
  bool taps = false;
  /// Slot 24, the goal: with `smile` the world's smiling pimlet peeks from behind it.
  bool goal = false;
  bool smile = false;
};

inline constexpr int kGoalSlot = 24;

/// The tile rules, applied in order for slot 1 to 24; a later rule overrides an earlier one.
TileLook lookOfTile(int slot, long long progress, long long best);

}  // namespace pv
