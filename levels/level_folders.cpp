#include "levels/level_folders.h"

#include <cstdlib>
#include <filesystem>

namespace pv::levels {

namespace {
std::string& chosenFolder() {
  static std::string folder;
  return folder;
}
}  // namespace

void setLevelsFolder(const std::string& folder) { chosenFolder() = folder; }

std::string levelsFolder() {
  if (!chosenFolder().empty()) return chosenFolder();
  if (const char* env = std::getenv("PV_LEVELS_DIR"); env && *env) return env;
#ifdef PV_LEVELS_SOURCE_DIR
  return PV_LEVELS_SOURCE_DIR;
#else
  // The build compiles this file by its full path, so the data beside it is found from any
  // working folder.
  return std::filesystem::path(__FILE__).parent_path().string();
#endif
}

}  // namespace pv::levels
