#pragma once

#include <string>

namespace pv {

/// Slots 6, 12 and 18 of every world are its bonus levels.
bool isBonusSlot(int slot);

/// Where a tap on the level grid leads: the world's intro for slot 1 ("intro2"), its bonus
/// scene for a bonus slot ("fire2"), its vossik scene for every other slot ("game2").
std::string gridSceneFor(int world, int slot);

/// Where "redir1" leads: like the grid, but slot 1 goes straight to the vossik scene, so a
/// retry never replays the intro.
std::string levelSceneFor(int world, int slot);

}  // namespace pv
