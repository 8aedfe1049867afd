#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

/// Collects triangles that share one texture (or none) and hands them to
/// SDL_RenderGeometry in one call, so a frame of many small shapes costs few draw calls.
/// Positions are output pixels; texture coordinates run 0..1 over the whole texture.
class TriangleBatch {
 public:
  explicit TriangleBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// Continues the current run when the texture is the same, else draws what was collected
  /// and starts a new run. Call it before adding the vertices of a shape.
  void use(SDL_Texture* texture);
  /// Adds a vertex to the current run and returns its index for triangle().
  int vertex(float x, float y, SDL_Color color, float u = 0, float v = 0);
  void triangle(int a, int b, int c);
  /// Draws part of a texture into an upright rectangle at once, after what was collected,
  /// tinted by `color` (its alpha fades it).
  void copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color);
  /// Draws what was collected.
  void flush();

 private:
  /// Cuts every triangle to the output rectangle and into pieces of at most a couple of
  /// hundred pixels. SDL's software rasterizer (2.26) crashes on textured triangles that
  /// stick out of its surface on several sides (a turned backdrop does), and draws nothing
  /// for very large ones; clipping also spares it the pixels nobody sees.
  void clipToOutput();

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Vertex> clippedVertices_;
  std::vector<int> clippedIndices_;
};

}  // namespace engine
