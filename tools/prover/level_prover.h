#pragma once

#include <string>
#include <vector>

namespace pv::prover {

struct ProverSettings {
  std::string assetsDir;
  std::string dataDir;  // a scratch folder; the prover empties nothing outside it
  int world = 1;
  int jobs = 8;
  /// Frames after the fire button is armed in which a shot is tried.
  int fireWindow = 120;
  /// Tells on stderr how near the tried shots of a hop that cannot be won came.
  bool trace = false;
  /// Where --check writes the flights it replays, when it is asked to.
  std::string pathDir;
};

/// A level's winning input, with what it earned.
struct Proof {
  bool won = false;
  std::string script;  // input-script lines
  long long score = 0;
  int stars = 0;
  std::vector<long long> hopPoints;
  /// The touches of the winning play besides the fire button, in the words of `describe`.
  std::vector<std::string> touches;
  /// Shots whose neighbouring frames were replayed through the whole level and won too.
  bool neighboursWin = false;
  std::string trouble;  // where the search stopped, when it did
};

/// Searches, hop by hop, for the shot (and balloon pop) that wins each hop with the best
/// score and the widest margin: the shot and the frames on either side of it must all win.
/// Then replays the whole level with every shot one frame earlier and one frame later.
Proof proveLevel(int level, const ProverSettings& settings);

}  // namespace pv::prover
