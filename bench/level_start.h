#pragma once

#include <string>

#include "engine/app/engine.h"
#include "shell/startup.h"

namespace pvbench {

/// Runs start-up headless with the data folder `dir` and puts world 1's vossik scene of
/// `slot` on screen, as the level grid would.
inline void startWorld1Level(engine::Engine& engine, pv::GameState& game, const std::string& dir, int slot) {
  engine::RunOptions o;
  o.headless = true;
  o.dataDir = dir;
  o.startScene = "game1";
  o.world = 1;
  o.level = slot;
  pv::startUp(engine, game, o);
  engine.scenes.applyPending();
}

}  // namespace pvbench
