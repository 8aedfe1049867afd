#pragma once
// Headless runs of the game binary that share one data folder, as a player's sittings do:
// one scene, world and slot a run, an input script, and what the run logged and dumped.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pvtest {

/// One run: `--start scene --world world --level level --script ...`. Its script, event log
/// and stderr go to `workDir` under the name `tag`; the boxes live in `dataDir`.
struct BinaryRun {
  std::string scene;
  int world = 1, level = 1;
  std::string script;  ///< the script's text
  std::string dataDir, workDir, tag;
  long long untilMs = -1;  ///< `--until`, when not -1
};

/// What a run logged.
struct BinaryResult {
  bool exitedCleanly = false;
  std::vector<nlohmann::json> events;
  std::string errors;  ///< its stderr

  std::vector<nlohmann::json> eventsOf(const std::string& ev) const;
  /// The value last stored under `key` after start-up (start-up writes its defaults at 0
  /// ms), or -1 when nothing was.
  long long storedAfterStart(const std::string& key) const;
  /// The scenes put on screen, in order.
  std::vector<std::string> scenes() const;
  /// When the scene `name` was first put on screen, or -1.
  long long sceneAt(const std::string& name) const;
};

BinaryResult runBinary(const BinaryRun& run);

/// A file of this run in its work folder (for `dump` and `shot` lines of its script).
std::string runFile(const BinaryRun& run, const std::string& name);
nlohmann::json readJsonFile(const std::string& path);

/// The game's own data files of world W: a slot's layout (a rocket course for a bonus slot),
/// its stored winning script, and the world's theme.
std::string slotLayoutFile(int world, int slot);
std::string slotScriptFile(int world, int slot);
std::string worldThemeFile(int world);
/// Whether a slot has both its layout and its winning script yet.
bool slotPlayable(int world, int slot);
/// The time of a script's last command line.
long long lastScriptMs(const std::string& scriptText);

}  // namespace pvtest
