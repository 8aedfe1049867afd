#pragma once

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/options.h"
#include "game/game_state.h"

namespace pv {

/// Registers every scene of the game with the scene manager: the shell's screens, the
/// vossik levels and the rocket courses of the three worlds.
void registerScenes(engine::Engine& engine, GameState& game);
/// The names of the scenes `registerScenes` registers.
std::vector<std::string> sceneNames();

/// The game's start: start-up with every scene registered (the binary, tests, tools).
void launch(engine::Engine& engine, GameState& game, const engine::RunOptions& options);

}  // namespace pv
