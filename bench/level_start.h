#pragma once

#include <string>

#include "engine/app/engine.h"
#include "program/launch.h"

namespace pvbench {

/// Runs start-up headless with the data folder `dir` and puts the vossik scene of `world`
/// at `slot` on screen, as the level grid would.
inline void startLevel(engine::Engine& engine, pv::GameState& game, const std::string& dir, int world, int slot) {
  engine::RunOptions o;
  o.headless = true;
  o.dataDir = dir;
  o.startScene = "game" + std::to_string(world);
  o.world = world;
  o.level = slot;
  pv::launch(engine, game, o);
  engine.scenes.applyPending();
}

}  // namespace pvbench
