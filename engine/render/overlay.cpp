/*
 * Copies a picture's pixels into one streaming texture and draws that stretched over the output.
 * The texture is kept between calls: it is rebuilt when the pixel size changes and refilled when
 * the picture's address or version does.
 */
#include "engine/render/overlay.h"

#include <SDL.h>

#include <cmath>

namespace engine {

OverlayPainter::~OverlayPainter() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void OverlayPainter::draw(const OverlayPicture& pic, int outW, int outH) {
  if (pic.pixelWidth <= 0 || pic.pixelHeight <= 0 ||
      pic.pixels.size() < static_cast<std::size_t>(pic.pixelWidth) * pic.pixelHeight)
    return;
  if (!texture_ || texW_ != pic.pixelWidth || texH_ != pic.pixelHeight) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pic.pixelWidth,
                                 pic.pixelHeight);
    if (!texture_) return;
    texW_ = pic.pixelWidth;
    texH_ = pic.pixelHeight;
    // A new texture holds no pixels yet; forgetting the last picture forces the upload below even
    // if its version is unchanged.
    last_ = nullptr;
  }
  if (last_ != &pic || version_ != pic.version) {
    SDL_UpdateTexture(texture_, nullptr, pic.pixels.data(), pic.pixelWidth * 4);
    version_ = pic.version;
    last_ = &pic;
  }
  // A page is opaque: its background is painted first.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  // At an output 960 wide kx is 2, so a picture at x 10 starts at pixel 20.
  const double kx = outW / 480.0, ky = outH / 320.0;
  SDL_Rect dst{static_cast<int>(std::lround(pic.x * kx)), static_cast<int>(std::lround(pic.y * ky)),
               static_cast<int>(std::lround(pic.width * kx)), static_cast<int>(std::lround(pic.height * ky))};
  SDL_RenderCopy(sdl_, texture_, nullptr, &dst);
}

}  // namespace engine
