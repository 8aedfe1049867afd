#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// The game's fonts, opened through SDL_ttf at whole pixel sizes (SDL_ttf sizes are
/// pixels at 72 dpi, so a size in points at scale 1 is the same number).
/// One per process: fonts belong to no renderer. Not thread safe; the game draws and
/// measures on one thread.
class FontLibrary {
 public:
  static FontLibrary& shared();

  /// The font file a game font name stands for: "Helvetica" and "" (the default) are
  /// FreeSans. Any other name is reported once on stderr and drawn in the default font.
  std::string fileFor(const std::string& fontName);

  /// The font at a pixel size (clamped to 1..kMaxPixelSize), or nullptr when SDL_ttf
  /// cannot start or the file cannot be opened (reported once on stderr).
  /// The pointer stays valid until the next call.
  TTF_Font* font(const std::string& fontName, int pixelSize);

  static constexpr int kMaxPixelSize = 512;

 private:
  FontLibrary() = default;
  ~FontLibrary();
  bool start();

  bool started_ = false, startFailed_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::set<std::string> reported_;
};

}  // namespace engine
