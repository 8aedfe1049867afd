/*
 * Turns stored touch scripts into lines, groups those lines into player inputs, shifts inputs by
 * whole frames and writes the result back as text. A script is also played in the game binary, and
 * the outcome is read from the events of that run. Script times are in milliseconds while inputs
 * are ordered by frame at 30 frames per second, so retiming goes through the two conversion
 * functions. Indices in a player input refer to the vector of lines it was built from, so the two
 * must be kept together.
 */
#include "tests/levels/world1_script_replay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/slot_plan.h"
#include "tests/levels/binary_play.h"
#include "tests/support/headless_game.h"

namespace pvtest {

std::vector<ScriptLine> scriptLines(const std::string& text) {
  std::vector<ScriptLine> out;
  std::istringstream in(text);
  for (std::string row; std::getline(in, row);) {
    // Everything from # on is dropped; rows that are then blank or incomplete fail the read below
    // and are skipped.
    std::istringstream words(row.substr(0, row.find('#')));
    std::string at;
    ScriptLine l;
    if (!(words >> at >> l.ms >> l.command)) continue;
    // Keeps the leading space, which `scriptText` relies on when it joins command and rest.
    std::getline(words, l.rest);
    if (l.command == "down" || l.command == "move" || l.command == "up" || l.command == "cancel")
      l.finger = std::atoi(l.rest.c_str());
    out.push_back(l);
  }
  return out;
}

std::vector<PlayerInput> playerInputs(const std::vector<ScriptLine>& lines) {
  std::vector<PlayerInput> out;
  // Maps a held finger to its input's index in `out`, so moves and the release join their down.
  // Sorting must wait until the end, as it would invalidate these indices.
  std::map<int, std::size_t> open;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ScriptLine& l = lines[i];
    if (l.finger >= 0 && l.command != "down") {
      if (auto it = open.find(l.finger); it != open.end()) {
        out[it->second].lines.push_back(i);
        if (l.command == "up" || l.command == "cancel") open.erase(it);
        continue;
      }
    }
    if (l.command != "tap" && l.finger < 0) continue;
    out.push_back({frameOfMs(l.ms), {i}});
    if (l.command == "down") open[l.finger] = out.size() - 1;
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
  return out;
}

std::string scriptText(const std::vector<ScriptLine>& lines) {
  std::string out;
  for (const ScriptLine& l : lines) out += "at " + std::to_string(l.ms) + " " + l.command + l.rest + "\n";
  return out;
}

// Rounds up to the next frame; the small subtraction keeps rounding noise from adding one.
// `msOfFrame` rounds down, and the pair round-trips: frame 1 gives 33 ms, which gives frame 1.
long long frameOfMs(long long ms) { return static_cast<long long>(std::ceil(ms * 30.0 / 1000.0 - 1e-9)); }
long long msOfFrame(long long frame) { return static_cast<long long>(std::floor(frame * 1000.0 / 30.0)); }

// Moves input `which` and all later ones, in frame order. A line at 100 ms shifted by 2 goes from
// frame 3 to 5, thus 166 ms.
std::vector<ScriptLine> shiftedFrom(const std::vector<ScriptLine>& lines, std::size_t which, int frames) {
  std::vector<ScriptLine> out = lines;
  const std::vector<PlayerInput> inputs = playerInputs(lines);
  for (std::size_t k = which; k < inputs.size(); ++k)
    for (std::size_t i : inputs[k].lines) out[i].ms = msOfFrame(frameOfMs(lines[i].ms) + frames);
  return out;
}

std::string readFile(const std::string& path) {
  // A file that cannot be opened yields an empty string, not an error.
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string worldScript(int world, int level) {
  char name[48];
  std::snprintf(name, sizeof name, "world%d/solutions/w%d-l%02d.script", world, world, level);
  return std::string(PV_SOURCE_DIR) + "/levels/data/" + name;
}

std::vector<int> levelsWithScripts(int world) {
  std::vector<int> out;
  for (int level : pv::vossikSlots())
    if (std::ifstream(worldScript(world, level))) out.push_back(level);
  return out;
}

std::string world1Script(int level) { return worldScript(1, level); }

Replay replayLevel(int level, const std::string& script, int world, const std::string& dataDir) {
  TempDir dir;
  const BinaryResult run = runBinary({.scene = "game" + std::to_string(world), .world = world, .level = level,
                                      .script = script, .dataDir = dataDir.empty() ? dir.path() + "/data" : dataDir,
                                      .workDir = dir.path(), .tag = "replay"});
  Replay r;
  r.exitedCleanly = run.exitedCleanly;
  const std::string key = "World" + std::to_string(world) + "x" + std::to_string(level);
  // If the key is stored more than once, the last value is kept.
  for (const auto& e : run.eventsOf("store"))
    if (e["key"] == key) r.stored = e["value"].get<long long>();
  for (const auto& e : run.eventsOf("sound"))
    if (e["file"] == "lose.mp3") r.lost = true;
  return r;
}

}  // namespace pvtest
