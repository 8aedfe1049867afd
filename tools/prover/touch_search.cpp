/*
 * Tries each touch on the logs followed by a run of shots one frame apart, and keeps the move
 * whose win holds up best in the frames around it.
 */
#include "tools/prover/touch_search.h"

#include <algorithm>

#include "levels/vossik_level.h"

namespace pv::prover {

std::optional<HopMove> searchTouchedShot(LevelSession& s, long long first, int window, int jobs,
                                         const ShotPicker& pick, const std::function<bool(long long)>& plainWins) {
  auto* level = s.level();
  if (!level) return std::nullopt;
  std::optional<HopMove> best;
  long long bestPoints = -1;
  for (const PlayerTouch& t : touchesWithin(*level, first)) {
    // the shot comes after the last finger is up
    const long long shotFrom = t.frame + touchFrames(t) + 1;
    // With first at 100 and a single tap, which takes 2 frames, the shots start in frame 103.
    std::vector<HopMove> moves;
    for (int f = 0; f < window; ++f) moves.push_back({shotFrom + f, std::nullopt, {t}});
    std::vector<HopOutcome> out = tryMoves(s, moves, jobs);
    for (std::size_t k = 0; k < out.size(); ++k)
      if (plainWins(moves[k].fireFrame)) out[k].made = false;
    const int i = pick(out);
    if (i < 0) continue;
    // A shot is worth no more than its weaker neighbour: 900 points between 700 and 850 count as
    // 700.
    long long points = out[i].points;
    if (i > 0) points = std::min(points, out[i - 1].points);
    if (i + 1 < static_cast<int>(out.size())) points = std::min(points, out[i + 1].points);
    if (points > bestPoints) bestPoints = points, best = moves[i];
  }
  return best;
}

}  // namespace pv::prover
