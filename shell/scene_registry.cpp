/*
 * Pairs the scene names with functions that build the scenes, in one table that serves both calls
 * below. registerScenes hands its entries to the scene manager, and sceneNames returns the same
 * names, so the two cannot drift apart.
 */
#include "levels/game1.h"
#include "shell/intro1.h"
#include "shell/intro2.h"
#include "shell/intro3.h"
#include "shell/mainmenu.h"
#include "shell/redir1.h"
#include "shell/redirmenu.h"
#include "shell/selectlevel.h"
#include "shell/selectworld.h"
#include "shell/startup.h"

namespace pv {

namespace {

// Each instance has the same signature, so the table can hold plain function pointers. S needs a
// constructor taking (Engine&, GameState&).
template <class S>
std::unique_ptr<engine::Scene> make(engine::Engine& e, GameState& game) {
  return std::make_unique<S>(e, game);
}

struct SceneEntry {
  const char* name;
  std::unique_ptr<engine::Scene> (*build)(engine::Engine&, GameState&);
};

/// Every scene of the game by its name.
const SceneEntry kScenes[] = {
    {"mainmenu", make<MainMenu>},
    {"selectworld", make<WorldChooser>},
    {"selectlevel", make<LevelGrid>},
    {"redir1", make<LevelRedirect>},
    {"redirmenu", make<MenuRedirect>},
    {"intro1", make<Intro1>},
    {"intro2", make<Intro2>},
    {"intro3", make<Intro3>},
    {"game1", make<levels::Game1>},
};

}  // namespace

void registerScenes(engine::Engine& engine, GameState& game) {
  // The stored builder keeps a reference to `game`, which must outlive the scene manager's use of
  // it.
  for (const SceneEntry& s : kScenes)
    engine.scenes.add(s.name, [&game, build = s.build](engine::Engine& e) { return build(e, game); });
}

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& s : kScenes) names.push_back(s.name);
  return names;
}

}  // namespace pv
