#pragma once

#include <string>
#include <vector>

#include "engine/app/options.h"

namespace pv {

/// One place where the game may find a folder of its own files.
struct FolderChoice {
  std::string path;
  std::string from;     // how it came to be asked: "--data", "beside the program", ...
  bool named = false;   // named by the player (option or environment): the only one asked
};

/// Where the game looks for its levels (a folder holding data/ with the layouts and shapes/
/// with the shape sets), in order: --data DIR alone when given, else PV_LEVELS_DIR alone
/// when set, else ../share/pimlet-vossik beside the program, then the source tree of the
/// build that made it, where that is still there.
std::vector<FolderChoice> levelFolderChoices(const engine::RunOptions& options);

/// Where the game looks for its pictures and sounds (a folder holding IMAGES/): --assets DIR
/// alone when given, else ../share/pimlet-vossik/assets beside the program, then the asset
/// tree of the build that made it, where that is still there.
std::vector<FolderChoice> assetFolderChoices(const engine::RunOptions& options);

/// Fills `gameDataDir` and `assetsDir` with the first choice that holds what it must. A
/// folder named on the command line or in the environment that does not is an error, and
/// so is finding none; `error` then says where the game looked.
bool findGameFolders(engine::RunOptions& options, std::string& error);

/// The lines of --help on where the game finds its files and keeps its progress.
std::string gameFolderHelp(const engine::RunOptions& options);

}  // namespace pv
