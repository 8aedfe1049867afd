#pragma once

#include "engine/scene/scene.h"
#include "game/game_state.h"

namespace pv {

/// "redir1": an empty transit scene between a level and the next visit of a level. After
/// a second it starts the scene of the slot in `myLevel`, read then, of `myWorld`.
class LevelRedirect : public engine::Scene {
 public:
  LevelRedirect(engine::Engine& engine, GameState& game);

  static constexpr double kWaitMs = 1000;

 private:
  void RouteLevel();

  GameState& game_;
};

}  // namespace pv
