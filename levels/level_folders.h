#pragma once

#include <string>

namespace pv::levels {

/// The folder of the level runtime's data files (levels/ in the source tree, or the installed
/// share/pimlet-vossik: data/ holds the layouts, shapes/ the shape-data modules). The folder
/// set by `setLevelsFolder`, else the one the environment variable PV_LEVELS_DIR names, else
/// the source tree's.
std::string levelsFolder();

/// Points the level runtime at another folder of the same form. Start-up calls it with the
/// folder the game found, before the first level is loaded.
void setLevelsFolder(const std::string& folder);

}  // namespace pv::levels
