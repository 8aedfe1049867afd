#pragma once

#include "engine/scene/scene.h"
#include "game/game_state.h"

namespace pv {

/// "redirmenu": an empty transit scene from a level back to the level grid. It starts the
/// menu music again when sound is on, and after a second opens the grid.
class MenuRedirect : public engine::Scene {
 public:
  MenuRedirect(engine::Engine& engine, GameState& game);

  static constexpr double kWaitMs = 1000;
  static constexpr int kMusicFadeInMs = 500;

 private:
  void GoGrid();
};

}  // namespace pv
