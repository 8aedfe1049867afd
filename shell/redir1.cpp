/*
 * Waits kWaitMs, then goes to the scene for the world and level the game state holds at that
 * moment.
 */
#include "shell/redir1.h"

#include "engine/app/engine.h"
#include "game/slot_plan.h"

namespace pv {

LevelRedirect::LevelRedirect(engine::Engine& engine, GameState& game) : Scene(engine), game_(game) {
  game_.unloadMe = [] {};
  after(kWaitMs, [this] { RouteLevel(); });
}

void LevelRedirect::RouteLevel() {
  cancelAll();
  gotoScene(levelSceneFor(game_.myWorld, game_.myLevel));
}

}  // namespace pv
