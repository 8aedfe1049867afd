#pragma once

#include <functional>
#include <string>

#include "engine/app/engine.h"
#include "engine/app/options.h"

namespace engine {

/// What the game gives the engine's run loop.
struct GameHooks {
  /// The game's name, window title, data folder and command-line ranges.
  GameIdentity identity;
  /// Where the build put the generated asset tree.
  std::string defaultAssetsDir;
  /// Registers the scenes and runs start-up; ends by asking for the first scene.
  std::function<void(Engine&, const RunOptions&)> startUp;
};

/// Parses the command line and runs the game headless or in a window. Returns the process
/// exit status: 2 for bad options or a malformed script (nothing written), else 0.
int runGame(int argc, char** argv, const GameHooks& hooks);

}  // namespace engine
