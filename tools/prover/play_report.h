#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace pv::prover {

/// How near a winning play came to one of the level's objects.
struct Nearness {
  std::string name;     // "log 3 (mover Left)", "balloon 1", "banana"
  double gap = 1e9;     // least gap between the pimlet's edge and the object's, in points
  bool touched = false; // the player touched it
};

/// What a script does in its level, measured frame by frame in a headless replay.
struct PlayReport {
  bool won = false;
  long long score = 0;
  std::vector<Nearness> objects;  // every log and balloon, and the banana
};

/// With `path`, writes the flying pimlet's world position each frame there ("frame x y hop").
PlayReport reportPlay(const std::string& dataDir, const std::string& assetsDir, int world, int level,
                      const std::string& script, std::FILE* path = nullptr);

/// "log 3 (mover) 12, balloon 1 0": the objects that came within `within` points.
std::string nearList(const PlayReport& r, double within);

}  // namespace pv::prover
