#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {

/// One line of an input script.
struct ScriptCommand {
  enum class Kind { Touch, Shot, Dump, Quit };
  Kind kind = Kind::Touch;
  double ms = 0;
  RawTouch touch{TouchPhase::Began, 0, 0, 0};
  std::string file;
  int line = 0;
};

/// Reads an input script: one command a line, `#` starts a comment.
///   at MS tap X Y | at MS down|move|up|cancel ID X Y | at MS shot FILE | at MS dump FILE | at MS quit
/// A tap becomes a finger down at MS and up one frame later. Commands come out in time
/// order (stable for equal times). On a malformed line returns nothing and sets `error`
/// to "FILE:LINE: what is wrong".
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, const std::string& fileName,
                                                      std::string& error);

}  // namespace engine
