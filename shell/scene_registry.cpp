#include "shell/mainmenu.h"
#include "shell/startup.h"

namespace pv {

void registerScenes(engine::Engine& engine, GameState& game) {
  engine.scenes.add("mainmenu", [&game](engine::Engine& e) { return std::make_unique<MainMenu>(e, game); });
}

}  // namespace pv
