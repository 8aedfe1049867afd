#pragma once

#include <string>
#include <unordered_map>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace engine {

/// A picture uploaded to one renderer, with its size in the file's own pixels.
/// `texture` is null when the picture could not be loaded.
struct Picture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

/// The pictures one SDL_Renderer has loaded, keyed by the file they came from. Each file is
/// read once: a picture that fails to load stays empty and is not retried every frame.
/// An unreadable file is reported once per process on stderr, naming the file (a missing
/// file is the asset library's to report). A picture whose header claims more than
/// kMaxPictureSide pixels on a side is refused so, before it is decoded.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The picture of a resolved file; empty for "" or a file SDL_image cannot read.
  const Picture& picture(const std::string& source);
  std::size_t size() const { return pictures_.size(); }

 private:
  Picture load(const std::string& source);
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Picture> pictures_;
};

}  // namespace engine
