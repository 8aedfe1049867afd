/*
 * Renders the display tree, and an optional overlay above it, into a surface in memory and saves
 * that as PNG. It builds its own software renderer and Renderer for each call, so no textures are
 * shared with the window's renderer. Teardown runs inwards out: textures, SDL renderer, then
 * surface.
 */
#include "engine/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/render/overlay.h"
#include "engine/render/renderer.h"

namespace engine {

bool saveScreenshot(const DisplayObject& root, Assets& assets, const std::string& pngPath, int scale,
                    const OverlayPicture* overlay) {
  if (scale < 1 || scale > 8) {
    std::fprintf(stderr, "pimlet-vossik: screenshot %s: scale %d is not 1 to 8; not saved\n", pngPath.c_str(), scale);
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kContentWidth) * scale, static_cast<int>(kContentHeight) * scale, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    std::fprintf(stderr, "pimlet-vossik: screenshot %s: no picture to draw in (%s)\n", pngPath.c_str(), SDL_GetError());
    return false;
  }
  bool ok = false;
  if (SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface)) {
    {
      Renderer renderer(sdl, assets);  // its textures go before the SDL renderer does
      renderer.draw(root, surface->w, surface->h);
      // The painter is a temporary, so its texture is freed at the end of this statement, while
      // the SDL renderer still exists.
      if (overlay) OverlayPainter(sdl).draw(*overlay, surface->w, surface->h);
      // SDL may queue draw commands; they must reach the surface before it is saved below.
      SDL_RenderFlush(sdl);
    }
    ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "pimlet-vossik: cannot save screenshot %s (%s)\n", pngPath.c_str(), IMG_GetError());
    SDL_DestroyRenderer(sdl);
  } else {
    std::fprintf(stderr, "pimlet-vossik: screenshot %s: no software renderer (%s)\n", pngPath.c_str(), SDL_GetError());
  }
  // Freed last, because the software renderer draws straight into it.
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
