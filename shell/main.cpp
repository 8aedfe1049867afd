// Pimlet Vossik: shoot the pimlet from vossik to vossik up to the banana.
#include "engine/app/game_runner.h"
#include "shell/data_folders.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  pv::GameState game;
  engine::GameHooks hooks;
  hooks.version = std::string("pimlet-vossik ") + PV_VERSION;
  hooks.findFolders = pv::findGameFolders;
  hooks.folderHelp = pv::gameFolderHelp;
  hooks.startUp = [&game](engine::Engine& engine, const engine::RunOptions& options) {
    pv::startUp(engine, game, options);
  };
  return engine::runGame(argc, argv, hooks);
}
