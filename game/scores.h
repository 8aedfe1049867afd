#pragma once

#include <string>

namespace pv {

/// Box "scores" and its keys: the player's four options, each world's furthest unlocked
/// slot, and the best score of every slot.
namespace scores {
inline constexpr const char* kBox = "scores";
inline constexpr const char* kSoundOn = "SoundOn";
inline constexpr const char* kVibeOn = "VibeOn";
inline constexpr const char* kHanded = "Handed";
inline constexpr const char* kHelperOn = "HelperOn";
inline constexpr int kWorlds = 3;
inline constexpr int kSlots = 24;

/// "World1" to "World3": the world's furthest unlocked slot.
inline std::string progressKey(int world) { return "World" + std::to_string(world); }
/// "World2x7": the best score of slot 7 of world 2.
inline std::string bestKey(int world, int slot) { return "World" + std::to_string(world) + "x" + std::to_string(slot); }
}  // namespace scores

}  // namespace pv
