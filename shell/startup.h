#pragma once

#include <functional>

#include "engine/app/engine.h"
#include "engine/app/options.h"
#include "game/game_state.h"

namespace pv {

/// Start-up, run once at launch: shared state, sounds, the stored defaults, then
/// `registerScenes` (the program's list of scenes, which sits above every scene folder),
/// and the first scene ("mainmenu", or the one the command line asks for).
void startUp(engine::Engine& engine, GameState& game, const engine::RunOptions& options,
             const std::function<void()>& registerScenes);

}  // namespace pv
