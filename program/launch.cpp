/*
 * Sets the levels folder first, if one is known, then runs start-up with scene registration as a
 * callback.
 */
#include "program/launch.h"

#include "levels/level_folders.h"
#include "shell/startup.h"

namespace pv {

void launch(engine::Engine& engine, GameState& game, const engine::RunOptions& options) {
  if (!options.gameDataDir.empty()) levels::setLevelsFolder(options.gameDataDir);
  startUp(engine, game, options, [&engine, &game] { registerScenes(engine, game); });
}

}  // namespace pv
