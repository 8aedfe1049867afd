/*
 * Turns strings into textures on first request and hands back the stored picture afterwards. Each
 * lookup stamps its entry with the current frame number; endFrame advances that number and now and
 * then destroys entries whose stamp is too old. A returned reference stays good until its entry is
 * swept or this object goes.
 */
#include "engine/render/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <functional>

#include "engine/render/font_library.h"

namespace engine {

std::size_t TextTextures::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string>()(k.text);
  h ^= std::hash<std::string>()(k.font) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= std::hash<std::uint64_t>()((static_cast<std::uint64_t>(k.pixelSize) << 32) | k.rgb) + 0x9e3779b97f4a7c15ull +
       (h << 6) + (h >> 2);
  return h;
}

TextTextures::TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

TextTextures::~TextTextures() {
  for (auto& [key, e] : entries_)
    if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
}

const Picture& TextTextures::text(const std::string& font, int pixelSize, const std::string& text, Color color) {
  static const Picture none;
  if (text.empty()) return none;
  // Red 255, green 128, blue 0 pack into 0xFF8000.
  Key key{font, pixelSize, text, (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e;
    if (TTF_Font* f = FontLibrary::shared().font(font, pixelSize)) {
      const SDL_Color fg{color.r, color.g, color.b, 255};
      SDL_Surface* s = nullptr;
      if (text.find('\n') == std::string::npos) {
        s = TTF_RenderUTF8_Blended(f, text.c_str(), fg);
      } else {
        // Lines broken at each "\n", each centred on the widest.
        TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
        // A wrap width of 0 breaks at newlines only, however wide a line gets.
        s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), fg, 0);
        // The font comes from the shared library, so its next user must find it left-aligned
        // again.
        TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_LEFT);
      }
      if (s) {
        e.picture.texture = SDL_CreateTextureFromSurface(renderer_, s);
        if (e.picture.texture) {
          e.picture.width = s->w;
          e.picture.height = s->h;
          SDL_SetTextureBlendMode(e.picture.texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(e.picture.texture, SDL_ScaleModeLinear);
        }
        SDL_FreeSurface(s);
      }
      if (!e.picture.texture)
        std::fprintf(stderr, "pimlet-vossik: cannot draw the text \"%s\" at %d pixels (%s)\n", text.c_str(), pixelSize,
                     SDL_GetError());
    }
    // Failures are stored too, with a null texture, so they are not retried until the entry is
    // swept.
    it = entries_.emplace(std::move(key), e).first;
  }
  it->second.lastUsed = frame_;
  return it->second.picture;
}

void TextTextures::endFrame(int keepFrames) {
  ++frame_;
  // With keepFrames 90, a text stamped 5 survives the sweep at frame 90 (age 85) and goes at 120
  // (age 115).
  if (frame_ % 30 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > keepFrames) {
      if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
