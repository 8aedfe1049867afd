#pragma once

#include <string>

#include "engine/store/store.h"

namespace pv::scores {

/// The lowest and highest furthest-unlocked slot of a world.
inline constexpr long long kFirstSlot = 1, kLastProgress = 24;
/// Far above what any level scores: a stored best above it is damage, not a score.
inline constexpr long long kHighestScore = 1'000'000;

/// A world's furthest unlocked slot as the screens read it: clamped into 1 to 24, and 1
/// when the key is missing or holds a boolean.
int storedProgress(const engine::Box& box, const std::string& progressKey);
/// A slot's best score as the screens read it: 0 when missing, of the wrong kind, or
/// outside 0 to kHighestScore.
long long storedBest(const engine::Box& box, const std::string& bestKey);

/// Stores a world's progress or a slot's best score so that no save lowers it, even one
/// racing another game on the same data folder.
void raiseProgress(engine::Box& box, const std::string& progressKey, long long slot);
void raiseBest(engine::Box& box, const std::string& bestKey, long long score);

/// Says on stderr, one line a key, which of the box's option, progress and best-score keys
/// hold a value of the wrong kind or out of range, and how the game reads it instead.
/// Returns how many it reported. The values stay in the box as they are.
int reportBadValues(const engine::Box& box);

}  // namespace pv::scores
