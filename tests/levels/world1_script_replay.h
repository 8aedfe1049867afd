#pragma once
// Replays of world 1's winning scripts through the game binary: reading a script's inputs
// as a player makes them, moving them by whole frames, and playing a script from a fresh
// data folder.
#include <cstddef>
#include <string>
#include <vector>

namespace pvtest {

/// One command line of a script: `at MS COMMAND REST`.
struct ScriptLine {
  long long ms = 0;
  std::string command, rest;
  int finger = -1;  // down, move, up, cancel
  bool isFire() const { return command == "tap" && rest == " 420 260"; }
};

/// A tap, or a finger's lines from down to up; `lines` index the script's command lines.
struct PlayerInput {
  long long frame = 0;
  std::vector<std::size_t> lines;
};

std::vector<ScriptLine> scriptLines(const std::string& text);
std::vector<PlayerInput> playerInputs(const std::vector<ScriptLine>& lines);
std::string scriptText(const std::vector<ScriptLine>& lines);
/// The first frame whose end is at or after MS, and the whole ms that lands in frame F.
long long frameOfMs(long long ms);
long long msOfFrame(long long frame);
/// The script with input `which` and every input that begins after it moved by `frames`.
std::vector<ScriptLine> shiftedFrom(const std::vector<ScriptLine>& lines, std::size_t which, int frames);

/// What a replay of a level showed and stored.
struct Replay {
  bool exitedCleanly = false;
  bool lost = false;       // the loss sound played
  long long stored = -1;   // the level's best score as stored, -1 for none
  // start-up stores a level's best as 0, so only a score above it is a win
  bool won() const { return exitedCleanly && !lost && stored > 0; }
};
/// Plays a script through the game binary, headless, from a fresh data folder (`dataDir`,
/// when given, is that folder and is kept for the caller to read).
Replay replayLevel(int level, const std::string& script, int world = 1, const std::string& dataDir = {});

/// The stored winning script of a level of a world, and the world's levels that have one.
std::string worldScript(int world, int level);
std::vector<int> levelsWithScripts(int world);
std::string world1Script(int level);
std::string readFile(const std::string& path);

}  // namespace pvtest
