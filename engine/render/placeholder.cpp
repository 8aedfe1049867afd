/*
 * Builds the checker texture pixel by pixel on a temporary surface, and draws it over an object's
 * box with a white outline on top. Both the texture and the plain fallback go through fillBox(),
 * so the placeholder follows the object's transform and alpha.
 */
#include "engine/render/placeholder.h"

#include <algorithm>

namespace engine {

SDL_Texture* createPlaceholderTexture(SDL_Renderer* renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderCells, kPlaceholderCells, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255), black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  for (int y = 0; y < kPlaceholderCells; ++y) {
    // The pitch is in bytes and may exceed the width of a row, so the row start is computed on a
    // byte pointer.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kPlaceholderCells; ++x) row[x] = (x + y) % 2 == 0 ? magenta : black;
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  }
  return t;
}

void drawPlaceholder(TriangleBatch& batch, SDL_Texture* checker, const Affine& m, const Box& box, double alpha) {
  if (checker) {
    fillBox(batch, m, box, fade(Color{255, 255, 255, 255}, alpha), checker);
  } else {
    fillBox(batch, m, box, fade(Color{255, 0, 255, 255}, alpha));
  }
  // An outline of about a point, thinner on small boxes so the checker still shows.
  const double w = std::min({1.0, 0.1 * (box.r - box.l), 0.1 * (box.b - box.t)});
  // Inset by half the line so the outline stays within the box: with w = 1 and a box from 0 to
  // 100, the line is centred on 0.5 and covers 0 to 1.
  const Box inner{box.l + 0.5 * w, box.t + 0.5 * w, box.r - 0.5 * w, box.b - 0.5 * w};
  strokeBox(batch, m, inner, w, fade(Color{255, 255, 255, 255}, alpha));
}

}  // namespace engine
