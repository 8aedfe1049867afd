#pragma once

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/options.h"
#include "shell/game_state.h"

namespace pv {

/// Registers every scene of the game with the scene manager.
void registerScenes(engine::Engine& engine, GameState& game);
/// The names of the scenes `registerScenes` registers.
std::vector<std::string> sceneNames();

/// Start-up, run once at launch: shared state, sounds, the stored defaults, and the first
/// scene ("mainmenu", or the one the command line asks for).
void startUp(engine::Engine& engine, GameState& game, const engine::RunOptions& options);

}  // namespace pv
