/*
 * Ties each scene name to a function that builds the scene, in one constant table. Registration
 * gives the scene manager a builder per row, and the list of names is read from the same rows, so
 * the two cannot drift apart. Templates turn a scene class or a world number into the plain
 * function pointer a row holds.
 */
#include "bonus/bonus_scene.h"
#include "levels/vossik_level.h"
#include "levels/world_theme.h"
#include "program/launch.h"
#include "shell/intro1.h"
#include "shell/intro2.h"
#include "shell/intro3.h"
#include "shell/mainmenu.h"
#include "shell/more.h"
#include "shell/redir1.h"
#include "shell/redirmenu.h"
#include "shell/selectlevel.h"
#include "shell/selectworld.h"

namespace pv {

namespace {

using SceneBuild = std::unique_ptr<engine::Scene> (*)(engine::Engine&, GameState&);

// Gives every scene class the one signature a table row needs; S must have a constructor taking
// the engine and the game state.
template <class S>
std::unique_ptr<engine::Scene> make(engine::Engine& e, GameState& game) {
  return std::make_unique<S>(e, game);
}

/// One vossik level runtime plays the three worlds, each by its theme and rules.
template <int World>
std::unique_ptr<engine::Scene> vossikLevel(engine::Engine& e, GameState& game) {
  return std::make_unique<levels::VossikLevel>(e, game, levels::worldTheme(World));
}

/// One rocket course scene, dressed by its world.
template <int World>
std::unique_ptr<engine::Scene> rocketCourse(engine::Engine& e, GameState& game) {
  return std::make_unique<bonus::BonusScene>(e, game, World);
}

struct SceneEntry {
  const char* name;
  SceneBuild build;
};

/// Every scene of the game by its name.
const SceneEntry kScenes[] = {
    {"mainmenu", make<MainMenu>},
    {"more", make<MorePage>},
    {"selectworld", make<WorldChooser>},
    {"selectlevel", make<LevelGrid>},
    {"redir1", make<LevelRedirect>},
    {"redirmenu", make<MenuRedirect>},
    {"intro1", make<Intro1>},
    {"intro2", make<Intro2>},
    {"intro3", make<Intro3>},
    {"game1", vossikLevel<1>},
    {"game2", vossikLevel<2>},
    {"game3", vossikLevel<3>},
    {"fire1", rocketCourse<1>},
    {"fire2", rocketCourse<2>},
    {"fire3", rocketCourse<3>},
};

}  // namespace

// The stored builders copy the function pointer but hold `game` by reference, so the game state
// must outlive every scene built through them.
void registerScenes(engine::Engine& engine, GameState& game) {
  for (const SceneEntry& s : kScenes)
    engine.scenes.add(s.name, [&game, build = s.build](engine::Engine& e) { return build(e, game); });
}

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& s : kScenes) names.push_back(s.name);
  return names;
}

}  // namespace pv
