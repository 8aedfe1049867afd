/*
 * Loads a picture file into a texture on first request and answers later requests from the map,
 * failures included. Loading looks at the header first, then decodes, then uploads, and stops at
 * the first step that fails. The textures belong to the cache, which has to be destroyed before
 * its renderer.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/render/picture_header.h"

namespace engine {

namespace {
void reportUnreadable(const std::string& source, const char* why) {
  static std::set<std::string> reported;
  if (reported.insert(source).second)
    std::fprintf(stderr, "pimlet-vossik: cannot read picture %s (%s); drawing a placeholder\n", source.c_str(), why);
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
  for (auto& [source, p] : pictures_)
    if (p.texture) SDL_DestroyTexture(p.texture);
}

const Picture& TextureCache::picture(const std::string& source) {
  static const Picture none;
  if (source.empty()) return none;
  auto it = pictures_.find(source);
  // Map elements do not move when others are added, so references handed out earlier stay good.
  if (it == pictures_.end()) it = pictures_.emplace(source, load(source)).first;
  return it->second;
}

Picture TextureCache::load(const std::string& source) {
  Picture p;
  const PictureHeader header = readPictureHeader(source);
  if (header.kind == PictureHeader::Kind::Damaged) {
    reportUnreadable(source, "its header is damaged");
    return p;
  }
  // A side of exactly kMaxPictureSide passes. A header that is neither damaged nor sized skips
  // this test and leaves the verdict to IMG_Load.
  if (header.kind == PictureHeader::Kind::Sized &&
      (header.size.width > kMaxPictureSide || header.size.height > kMaxPictureSide)) {
    const std::string why = "it claims " + std::to_string(header.size.width) + " x " +
                            std::to_string(header.size.height) + " pixels, more than " +
                            std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide);
    reportUnreadable(source, why.c_str());
    return p;
  }
  SDL_Surface* s = IMG_Load(source.c_str());
  if (!s) {
    reportUnreadable(source, IMG_GetError());
    return p;
  }
  p.texture = SDL_CreateTextureFromSurface(renderer_, s);
  // On failure width and height stay 0, and the surface is freed on both paths.
  if (!p.texture) {
    reportUnreadable(source, SDL_GetError());
  } else {
    p.width = s->w;
    p.height = s->h;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
  }
  SDL_FreeSurface(s);
  return p;
}

}  // namespace engine
