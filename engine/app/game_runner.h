#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/options.h"

namespace engine {

/// What the game gives the engine's run loop.
struct GameHooks {
  /// The game's name, window title, data folder and command-line ranges.
  GameIdentity identity;
  /// "NAME VERSION", printed by --version.
  std::string version;
  /// Fills in the folders the command line left empty (`assetsDir`, `gameDataDir`) with the
  /// ones the game finds. Returns false with one line in `error` when a folder is missing.
  std::function<bool(RunOptions&, std::string& error)> findFolders;
  /// What --help adds after the usage: where the game looks for its files and keeps its
  /// progress, for these options.
  std::function<std::string(const RunOptions&)> folderHelp;
  /// Registers the scenes and runs start-up; ends by asking for the first scene.
  std::function<void(Engine&, const RunOptions&)> startUp;
  /// The scenes `--start` may name; empty takes any name.
  std::vector<std::string> sceneNames;
};

/// Parses the command line and runs the game headless or in a window. Returns the process
/// exit status: 2 for bad options or a malformed script (nothing written), 1 when a
/// scripted shot or dump could not be written (each reported with its script line), else 0.
int runGame(int argc, char** argv, const GameHooks& hooks);

}  // namespace engine
