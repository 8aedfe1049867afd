#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tools/prover/hop_trial.h"

namespace pv::prover {

/// Picks the winning move among outcomes of shots one frame apart, or -1.
using ShotPicker = std::function<int(const std::vector<HopOutcome>&)>;

/// For a hop that no plain shot wins: tries each touch the player can make on the logs
/// before the shot (turns, drags), each followed by shots over `window` frames, and gives
/// the move that wins with the most points (fewest taps first among equals). A shot that
/// `plainWins` says would also win without the touch is passed over: the touch must be
/// what wins the hop.
std::optional<HopMove> searchTouchedShot(LevelSession& session, long long first, int window, int jobs,
                                         const ShotPicker& pick, const std::function<bool(long long)>& plainWins);

}  // namespace pv::prover
