/*
 * Turns a world and slot into a scene name; the two routes differ at slot 1 alone.
 */
#include "shell/slot_routes.h"

namespace pv {

bool isBonusSlot(int slot) { return slot == 6 || slot == 12 || slot == 18; }

std::string levelSceneFor(int world, int slot) {
  return (isBonusSlot(slot) ? "fire" : "game") + std::to_string(world);
}

std::string gridSceneFor(int world, int slot) {
  if (slot == 1) return "intro" + std::to_string(world);
  return levelSceneFor(world, slot);
}

}  // namespace pv
