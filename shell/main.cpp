// Pimlet Vossik: shoot the pimlet from vossik to vossik up to the banana.
#include "engine/app/game_runner.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  pv::GameState game;
  engine::GameHooks hooks;
  hooks.defaultAssetsDir = PV_DEFAULT_ASSETS;
  hooks.sceneNames = pv::sceneNames();
  hooks.startUp = [&game](engine::Engine& engine, const engine::RunOptions& options) {
    pv::startUp(engine, game, options);
  };
  return engine::runGame(argc, argv, hooks);
}
