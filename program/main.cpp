// Pimlet Vossik: shoot the pimlet from vossik to vossik up to the banana.
#include "engine/app/game_runner.h"
#include "game/identity.h"
#include "program/data_folders.h"
#include "program/launch.h"

int main(int argc, char** argv) {
  pv::GameState game;
  engine::GameHooks hooks;
  hooks.identity = pv::gameIdentity();
  hooks.version = std::string("pimlet-vossik ") + PV_VERSION;
  hooks.findFolders = pv::findGameFolders;
  hooks.folderHelp = pv::gameFolderHelp;
  hooks.sceneNames = pv::sceneNames();
  hooks.startUp = [&game](engine::Engine& engine, const engine::RunOptions& options) {
    pv::launch(engine, game, options);
  };
  return engine::runGame(argc, argv, hooks);
}
