#pragma once

#include <string>

namespace engine {

/// The folder that holds the running program's executable, with links resolved (from
/// /proc/self/exe). "" when the system does not tell.
std::string programFolder();

}  // namespace engine
