#pragma once

#include <array>
#include <string>
#include <vector>

namespace pv {

/// The plan of a world's slots, the same in every world: 24 tiles on the grid, slots 6, 12
/// and 18 its bonus levels, slot 23 its last vossik level, the one that ends the world.
namespace slots {
inline constexpr int kTiles = 24;
inline constexpr int kLastSlot = 23;
inline constexpr std::array<int, 3> kBonusSlots = {6, 12, 18};
}  // namespace slots

/// Whether a slot is one of the world's bonus levels.
bool isBonusSlot(int slot);

/// The world's vossik levels in order: every slot up to the last one but the bonus slots.
std::vector<int> vossikSlots();

/// The furthest slot a win of `slot` unlocks: the next one, or past a bonus slot that lies
/// right after it (winning 5 opens 7, and with it the bonus slot 6).
int unlockedAfter(int slot);

/// Where a tap on the level grid leads: the world's intro for slot 1 ("intro2"), its bonus
/// scene for a bonus slot ("fire2"), its vossik scene for every other slot ("game2").
std::string gridSceneFor(int world, int slot);

/// Where "redir1" leads: like the grid, but slot 1 goes straight to the vossik scene, so a
/// retry never replays the intro.
std::string levelSceneFor(int world, int slot);

}  // namespace pv
