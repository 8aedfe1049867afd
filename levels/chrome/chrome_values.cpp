/*
 * Builds the key of a slot's best score from this chrome's world and the slot number.
 */
#include "levels/chrome/chrome_values.h"

#include "game/scores.h"

namespace pv::levels {

std::string ChromeValues::bestKey(int slot) const { return scores::bestKey(world, slot); }

}  // namespace pv::levels
