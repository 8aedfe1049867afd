#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/display/color.h"
#include "engine/render/texture_cache.h"

namespace engine {

/// Lines of text rendered by SDL_ttf into textures of one SDL_Renderer, kept by font, pixel
/// size, text and colour. The alpha of the colour is not part of the picture: the renderer
/// applies it when drawing, so fading a text reuses its texture.
/// Texts that go unused for a while are dropped (a score that counts up leaves many behind).
class TextTextures {
 public:
  explicit TextTextures(SDL_Renderer* renderer);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  /// The rendered line; empty for "" or when the font cannot be opened.
  const Picture& text(const std::string& font, int pixelSize, const std::string& text, Color color);

  /// Marks the end of a drawn frame and drops the texts no frame has used for `keepFrames`.
  void endFrame(int keepFrames = 90);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    std::string font;
    int pixelSize;
    std::string text;
    std::uint32_t rgb;
    bool operator==(const Key& o) const {
      return pixelSize == o.pixelSize && rgb == o.rgb && text == o.text && font == o.font;
    }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Picture picture;
    long long lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  long long frame_ = 0;
};

}  // namespace engine
