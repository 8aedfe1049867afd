#pragma once

#include <string>

namespace pv::levels {

/// The folder of the level runtime's data files (levels/ in the source tree: data/ holds the
/// layouts, shapes/ the shape-data modules). The environment variable PV_LEVELS_DIR, when
/// set, names another folder of the same form.
std::string levelsFolder();

}  // namespace pv::levels
