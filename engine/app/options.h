#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/app/game_identity.h"

namespace engine {

/// The command line of the game binary.
struct RunOptions {
  bool headless = false;
  std::string dataDir;  // "" = the user's data folder for the game
  std::string assetsDir;
  std::string gameDataDir;  // --data: the game's own data files; "" = where the game finds them
  std::string scriptFile;
  std::string eventsFile;
  std::optional<double> untilMs;
  std::string startScene;  // "" = the game's first scene
  std::optional<int> world, level;
  std::optional<std::int64_t> seed;
  std::optional<int> scale;
  bool help = false;
  bool version = false;
};

/// Parses argv; on error returns nothing and sets `error` to one line for stderr. The
/// ranges of --world and --level are the game's.
std::optional<RunOptions> parseCommandLine(int argc, char** argv, std::string& error, const GameIdentity& game = {});
std::string usageText(const GameIdentity& game = {});

/// The user's data folder for the game ($XDG_DATA_HOME/FOLDER or ~/.local/share/FOLDER).
std::string defaultDataDir(const GameIdentity& game = {});

}  // namespace engine
