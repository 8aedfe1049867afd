#pragma once

#include <cstdint>
#include <vector>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace engine {

/// A picture drawn above the whole display list (the web popup's page): pixels in Cairo's
/// ARGB32 (premultiplied, native byte order), shown stretched over a rectangle of content
/// points. `version` changes whenever the pixels do.
struct OverlayPicture {
  int pixelWidth = 0, pixelHeight = 0;
  std::vector<std::uint32_t> pixels;
  double x = 0, y = 0, width = 0, height = 0;
  std::uint64_t version = 0;
};

/// Draws overlay pictures with one SDL_Renderer, uploading the pixels only when their
/// version changed. Destroy it before the SDL_Renderer.
class OverlayPainter {
 public:
  explicit OverlayPainter(SDL_Renderer* renderer) : sdl_(renderer) {}
  ~OverlayPainter();
  OverlayPainter(const OverlayPainter&) = delete;
  OverlayPainter& operator=(const OverlayPainter&) = delete;

  /// Draws `pic` over an output of outW x outH pixels that shows the 480 x 320 content.
  void draw(const OverlayPicture& pic, int outW, int outH);

 private:
  SDL_Renderer* sdl_;
  SDL_Texture* texture_ = nullptr;
  int texW_ = 0, texH_ = 0;
  std::uint64_t version_ = 0;
  const OverlayPicture* last_ = nullptr;
};

}  // namespace engine
