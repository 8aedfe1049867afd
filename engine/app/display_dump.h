#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/display_object.h"

namespace engine {

/// The display tree as JSON, back to front: every node with its type, place in its parent
/// and on the screen, rotation, scales, alpha, size, visibility, whether it takes touches
/// now, and where they apply its picture, sequence and frame, text and name.
nlohmann::json dumpDisplayTree(const DisplayObject& root);
bool writeDisplayDump(const DisplayObject& root, const std::string& path);

}  // namespace engine
