#pragma once

#include <optional>
#include <vector>

#include "tools/prover/level_session.h"
#include "tools/prover/player_touch.h"

namespace pv::prover {

/// What the player does for one hop: touch the fire button in a frame, and perhaps pop the
/// balloon that carries the pimlet some frames after it was caught by it. Worlds 2 and 3
/// add their own moves here (a log to turn first, a snowball to wait for).
struct HopMove {
  long long fireFrame = 0;
  /// Frames after the balloon caught the pimlet; none: the balloon is left alone.
  std::optional<int> popAfter;
  /// Touches on logs made before the shot, each at its own frame.
  std::vector<PlayerTouch> touches;
};

/// How a tried hop ended.
struct HopOutcome {
  bool made = false;  // the next vossik caught the pimlet (from vossik 10: the banana)
  long long endFrame = 0;
  long long points = 0;  // what the hop added to the level score
  long long balloonFrame = -1;  // when a balloon took the pimlet, if one did
  double popX = 0, popY = 0;  // where the pop was touched, on the screen
  /// How near the flying pimlet came to the next vossik's mouth (or the banana), in points.
  double closest = 1e9;
};

/// Tries moves for the hop out of the session's current vossik, each in a forked copy of
/// the running game, several at once; the session itself does not move on.
std::vector<HopOutcome> tryMoves(LevelSession& session, const std::vector<HopMove>& moves, int jobs);

/// Carries a move out in the session itself and runs it to its end; returns the outcome
/// and the script lines it took.
HopOutcome playMove(LevelSession& session, const HopMove& move, std::string& lines);

}  // namespace pv::prover
