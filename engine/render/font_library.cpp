/*
 * Opens fonts through SDL_ttf on demand and keeps them in a map keyed by file and pixel size.
 * font() first needs start() to succeed, then resolves the name with fileFor(), and opens a file
 * only when the map has no match. The set reported_ serves both unknown names and files that
 * failed to open, told apart by the prefixes "name:" and "file:".
 */
#include "engine/render/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Sizes are whole pixels; a run that tweens a text's scale passes through many of them,
// so the library keeps only this many open at once.
constexpr std::size_t kMaxOpenFonts = 48;
const char* const kDefaultFontFile = PV_FONT_DIR "/FreeSans.ttf";
}  // namespace

FontLibrary& FontLibrary::shared() {
  static FontLibrary* library = new FontLibrary();  // lives to the end of the process
  return *library;
}

FontLibrary::~FontLibrary() {
  for (auto& [key, f] : open_) TTF_CloseFont(f);
}

bool FontLibrary::start() {
  if (started_) return true;
  if (startFailed_) return false;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    std::fprintf(stderr, "pimlet-vossik: cannot start the font renderer (%s); text is drawn without glyphs\n",
                 TTF_GetError());
    startFailed_ = true;
    return false;
  }
  started_ = true;
  return true;
}

std::string FontLibrary::fileFor(const std::string& fontName) {
  if (!fontName.empty() && fontName != "Helvetica" && reported_.insert("name:" + fontName).second)
    std::fprintf(stderr, "pimlet-vossik: unknown font \"%s\"; using the default font\n", fontName.c_str());
  return kDefaultFontFile;
}

TTF_Font* FontLibrary::font(const std::string& fontName, int pixelSize) {
  if (!start()) return nullptr;
  // Clamped before the key is built, so sizes 600 and 900 share the one entry for 512.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const std::string file = fileFor(fontName);
  const auto key = std::make_pair(file, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  // A file that failed once is not tried again, at any size.
  if (reported_.count("file:" + file)) return nullptr;
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  if (!f) {
    reported_.insert("file:" + file);
    std::fprintf(stderr, "pimlet-vossik: cannot open font file %s (%s)\n", file.c_str(), TTF_GetError());
    return nullptr;
  }
  // The whole map is emptied, so every pointer returned earlier dangles from here on. The new font
  // is not in the map yet and survives.
  if (open_.size() >= kMaxOpenFonts) {
    for (auto& [k, old] : open_) TTF_CloseFont(old);
    open_.clear();
  }
  open_.emplace(key, f);
  return f;
}

}  // namespace engine
