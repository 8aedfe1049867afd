/*
 * Gathers vertices and indices for one texture at a time, then clips, splits and draws them
 * together. A run ends when the texture changes, when a direct copy is asked for, or when flush is
 * called, which keeps the drawing order equal to the calling order. The owner has to flush at the
 * end of a frame, or the last run stays undrawn.
 */
#include "engine/render/triangle_batch.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void TriangleBatch::use(SDL_Texture* texture) {
  // The flush comes before the assignment because it draws with the old texture_.
  if (texture != texture_) {
    flush();
    texture_ = texture;
  }
}

// The index counts from the start of the current run and means nothing after a flush, so use() has
// to come before the first vertex of a shape.
int TriangleBatch::vertex(float x, float y, SDL_Color color, float u, float v) {
  vertices_.push_back(SDL_Vertex{SDL_FPoint{x, y}, color, SDL_FPoint{u, v}});
  return static_cast<int>(vertices_.size()) - 1;
}

void TriangleBatch::copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color) {
  flush();
  // A picture without an alpha channel, drawn at full strength, hides what lies under it:
  // copied without blending it gives the same pixels, and a software renderer spends a
  // fraction of the time on it (a backdrop is the largest thing a frame draws).
  Uint32 format = 0;
  SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
  const bool covers = color.a == 255 && !SDL_ISPIXELFORMAT_ALPHA(format);
  if (covers) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyF(renderer_, texture, &src, &dst);
  // Triangles carry their own colours and blend: leave the texture untinted for them.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  // The text and picture caches create their textures with this mode, so this puts back what they
  // set.
  if (covers) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void TriangleBatch::triangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

namespace {

// Position, colour and texture coordinates all move by the same t, so a cut edge keeps its shading
// and picture. Bytes are rounded: halfway from 0 to 255 is 127.5, stored as 128.
SDL_Vertex lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float p, float q) { return p + (q - p) * t; };
  auto mixByte = [t](Uint8 p, Uint8 q) {
    const float v = p + (static_cast<float>(q) - p) * t;
    return static_cast<Uint8>(v < 0 ? 0 : (v > 255 ? 255 : v + 0.5f));
  };
  SDL_Vertex v;
  v.position = {mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
  v.color = {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
             mixByte(a.color.a, b.color.a)};
  v.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)};
  return v;
}

/// One Sutherland-Hodgman pass: keeps the part of `in` where side(v) >= 0.
template <typename Side>
void clipPolygon(const std::vector<SDL_Vertex>& in, std::vector<SDL_Vertex>& out, Side side) {
  // The output is emptied before the input is read, so the two must be different vectors.
  out.clear();
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const SDL_Vertex& a = in[i];
    const SDL_Vertex& b = in[(i + 1) % n];
    const float da = side(a), db = side(b);
    if (da >= 0) out.push_back(a);
    // The signs differ here, so the divisor is never zero. For an edge from x = -10 to x = 30
    // against the left border, t is -10 / -40 = 0.25 and the new corner lands on x = 0.
    if ((da >= 0) != (db >= 0)) out.push_back(lerp(a, b, da / (da - db)));
  }
}

/// Adds triangle (a, b, c) to the output, cut into four at its edge midpoints while any edge
/// is longer than kMaxEdge pixels: SDL's software rasterizer loses big textured triangles.
constexpr float kMaxEdge = 192;

void addSmall(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& verts,
              std::vector<int>& idx, int depth = 0) {
  auto len2 = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    const float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
    return dx * dx + dy * dy;
  };
  const float longest = std::max({len2(a, b), len2(b, c), len2(c, a)});
  // Each cut halves the edges: a longest edge of 400 becomes 200, then 100, giving 16 pieces. The
  // depth limit bounds one triangle to 4^8 = 65536 pieces and guarantees an end even for absurd
  // positions.
  if (longest > kMaxEdge * kMaxEdge && depth < 8) {
    const SDL_Vertex ab = lerp(a, b, 0.5f), bc = lerp(b, c, 0.5f), ca = lerp(c, a, 0.5f);
    addSmall(a, ab, ca, verts, idx, depth + 1);
    addSmall(ab, b, bc, verts, idx, depth + 1);
    addSmall(ca, bc, c, verts, idx, depth + 1);
    addSmall(ab, bc, ca, verts, idx, depth + 1);
    return;
  }
  // Taken before the insert, so it is the index of the first of the three new vertices. Pieces do
  // not share corners.
  const int base = static_cast<int>(verts.size());
  verts.insert(verts.end(), {a, b, c});
  idx.insert(idx.end(), {base, base + 1, base + 2});
}

}  // namespace

void TriangleBatch::clipToOutput() {
  int w = 0, h = 0;
  // Without a usable output size the batch is left as it is, and flush draws it unclipped.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  auto inside = [W, H](const SDL_Vertex& v) {
    return v.position.x >= 0 && v.position.x <= W && v.position.y >= 0 && v.position.y <= H;
  };
  clippedVertices_.clear();
  clippedIndices_.clear();
  std::vector<SDL_Vertex> poly, tmp;
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const SDL_Vertex& a = vertices_[static_cast<std::size_t>(indices_[i])];
    const SDL_Vertex& b = vertices_[static_cast<std::size_t>(indices_[i + 1])];
    const SDL_Vertex& c = vertices_[static_cast<std::size_t>(indices_[i + 2])];
    // A triangle wholly inside needs no clipping but may still be too large, so it is split all
    // the same.
    if (inside(a) && inside(b) && inside(c)) {
      addSmall(a, b, c, clippedVertices_, clippedIndices_);
      continue;
    }
    // Four passes, one per border, alternate between poly and tmp; the even number leaves the
    // result in poly.
    poly = {a, b, c};
    clipPolygon(poly, tmp, [](const SDL_Vertex& v) { return v.position.x; });
    clipPolygon(tmp, poly, [W](const SDL_Vertex& v) { return W - v.position.x; });
    clipPolygon(poly, tmp, [](const SDL_Vertex& v) { return v.position.y; });
    clipPolygon(tmp, poly, [H](const SDL_Vertex& v) { return H - v.position.y; });
    // The clipped polygon is convex, so a fan from its first corner covers it: five corners give
    // three triangles. One wholly outside leaves poly empty and adds nothing.
    for (std::size_t k = 1; k + 1 < poly.size(); ++k) addSmall(poly[0], poly[k], poly[k + 1], clippedVertices_, clippedIndices_);
  }
  // Swapping instead of copying lets both pairs of buffers keep their memory for later flushes.
  vertices_.swap(clippedVertices_);
  indices_.swap(clippedIndices_);
}

void TriangleBatch::flush() {
  if (!indices_.empty()) clipToOutput();
  // Asked again because clipping may have removed every triangle.
  if (!indices_.empty()) {
    if (SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size())) != 0) {
      static bool reported = false;
      if (!reported) std::fprintf(stderr, "pimlet-vossik: drawing failed (%s)\n", SDL_GetError());
      reported = true;
    }
  }
  // Emptied even when drawing failed, so a bad batch is not carried into the next one. texture_
  // stays set.
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
