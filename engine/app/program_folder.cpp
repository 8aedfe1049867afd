/*
 * Reads the Linux link to the executable with the non-throwing overload, so a failure becomes an
 * empty string.
 */
#include "engine/app/program_folder.h"

#include <filesystem>
#include <system_error>

namespace engine {

std::string programFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return "";
  return exe.parent_path().string();
}

}  // namespace engine
