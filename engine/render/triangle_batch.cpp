#include "engine/render/triangle_batch.h"

#include <cstdio>

namespace engine {

void TriangleBatch::use(SDL_Texture* texture) {
  if (texture != texture_) {
    flush();
    texture_ = texture;
  }
}

int TriangleBatch::vertex(float x, float y, SDL_Color color, float u, float v) {
  vertices_.push_back(SDL_Vertex{SDL_FPoint{x, y}, color, SDL_FPoint{u, v}});
  return static_cast<int>(vertices_.size()) - 1;
}

void TriangleBatch::triangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void TriangleBatch::flush() {
  if (!indices_.empty()) {
    if (SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size())) != 0) {
      static bool reported = false;
      if (!reported) std::fprintf(stderr, "pimlet-vossik: drawing failed (%s)\n", SDL_GetError());
      reported = true;
    }
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
