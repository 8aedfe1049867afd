#include "program/launch.h"

#include "shell/startup.h"

namespace pv {

void launch(engine::Engine& engine, GameState& game, const engine::RunOptions& options) {
  startUp(engine, game, options, [&engine, &game] { registerScenes(engine, game); });
}

}  // namespace pv
