/*
 * Turns the asset names the game uses into paths of files that exist under the root. Both
 * resolvers go through one search, and a name that finds nothing is reported once and answered
 * with an empty string.
 */
#include "engine/core/assets.h"

#include <cstdio>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

Assets::Assets(std::string root) : root_(std::move(root)) {}

std::string Assets::find(const std::string& name, const char* const* alt, int altCount) const {
  const fs::path base = fs::path(root_) / name;
  std::error_code ec;
  // With the error code overload, a path that cannot be examined counts as absent instead of
  // throwing.
  if (fs::is_regular_file(base, ec)) return base.string();
  for (int i = 0; i < altCount; ++i) {
    fs::path p = base;
    p.replace_extension(alt[i]);
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return "";
}

std::string Assets::resolveImage(const std::string& name) {
  static const char* const alt[] = {".png"};
  if (contentScale_ >= 1.5) {
    fs::path p(name);
    const std::string hi = (p.parent_path() / (p.stem().string() + "@2" + p.extension().string())).string();
    std::string found = find(hi, alt, 1);
    if (!found.empty()) return found;
  }
  std::string found = find(name, alt, 1);
  if (found.empty()) reportMissing(name);
  return found;
}

std::string Assets::resolveSound(const std::string& name) {
  static const char* const alt[] = {".ogg", ".wav"};
  std::string found = find(name, alt, 2);
  if (found.empty()) reportMissing(name);
  return found;
}

void Assets::reportMissing(const std::string& name) {
  if (reported_.insert(name).second)
    std::fprintf(stderr, "pimlet-vossik: missing asset \"%s\" (not in %s); going on without it\n",
                 name.c_str(), root_.c_str());
}

}  // namespace engine
