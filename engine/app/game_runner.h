#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/options.h"

namespace engine {

/// What the game gives the engine's run loop.
struct GameHooks {
  /// Where the build put the generated asset tree.
  std::string defaultAssetsDir;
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
