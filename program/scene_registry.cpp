#include "bonus/bonus_scene.h"
#include "game/scores.h"
#include "levels/vossik_level.h"
#include "shell/intro1.h"
#include "shell/intro2.h"
#include "shell/intro3.h"
#include "shell/mainmenu.h"
#include "shell/more.h"
#include "shell/redir1.h"
#include "shell/redirmenu.h"
#include "shell/selectlevel.h"
#include "shell/selectworld.h"
#include "program/launch.h"

namespace pv {

void registerScenes(engine::Engine& engine, GameState& game) {
  engine.scenes.add("mainmenu", [&game](engine::Engine& e) { return std::make_unique<MainMenu>(e, game); });
  engine.scenes.add("more", [&game](engine::Engine& e) { return std::make_unique<MorePage>(e, game); });
  engine.scenes.add("selectworld", [&game](engine::Engine& e) { return std::make_unique<WorldChooser>(e, game); });
  engine.scenes.add("selectlevel", [&game](engine::Engine& e) { return std::make_unique<LevelGrid>(e, game); });
  engine.scenes.add("redir1", [&game](engine::Engine& e) { return std::make_unique<LevelRedirect>(e, game); });
  engine.scenes.add("redirmenu", [&game](engine::Engine& e) { return std::make_unique<MenuRedirect>(e, game); });
  engine.scenes.add("intro1", [&game](engine::Engine& e) { return std::make_unique<Intro1>(e, game); });
  engine.scenes.add("intro2", [&game](engine::Engine& e) { return std::make_unique<Intro2>(e, game); });
  engine.scenes.add("intro3", [&game](engine::Engine& e) { return std::make_unique<Intro3>(e, game); });
  // One vossik level runtime plays the three worlds, each by its theme and rules.
  for (int world = 1; world <= scores::kWorlds; ++world) {
    engine.scenes.add("game" + std::to_string(world), [&game, world](engine::Engine& e) {
      return std::make_unique<levels::VossikLevel>(e, game, levels::worldTheme(world));
    });
  }
  for (int w = 1; w <= scores::kWorlds; ++w)
    engine.scenes.add("fire" + std::to_string(w),
                      [&game, w](engine::Engine& e) { return std::make_unique<bonus::BonusScene>(e, game, w); });
}

}  // namespace pv
