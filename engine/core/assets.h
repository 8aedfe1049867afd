#pragma once

#include <set>
#include <string>

namespace engine {

/// The asset tree: pictures under "IMAGES/", sounds and music at the top. The game names
/// every asset by its own file name; a file of that exact name wins, else the same stem
/// with the extensions our generators write (".png" for pictures; ".ogg" then ".wav" for
/// sounds). So a player's real assets dropped into the tree take precedence.
class Assets {
 public:
  explicit Assets(std::string root = "");
  const std::string& root() const { return root_; }
  void setRoot(std::string root) { root_ = std::move(root); }

  /// Pictures loaded at a given size come from their "@2" variant when the content is
  /// scaled up by 1.5 or more.
  void setContentScale(double s) { contentScale_ = s; }
  double contentScale() const { return contentScale_; }

  /// The file to load for a picture, or "" when none exists (reported once on stderr).
  std::string resolveImage(const std::string& name);
  /// The file to load for a sound, or "" when none exists (reported once on stderr).
  std::string resolveSound(const std::string& name);

  /// How many distinct missing assets were reported.
  int missingCount() const { return static_cast<int>(reported_.size()); }

 private:
  std::string find(const std::string& name, const char* const* altExtensions, int altCount) const;
  void reportMissing(const std::string& name);
  std::string root_;
  double contentScale_ = 1;
  std::set<std::string> reported_;
};

}  // namespace engine
