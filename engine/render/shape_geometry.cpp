/*
 * Turns boxes and circles in an object's own frame into vertices and triangles of a batch. Points
 * pass through addPoint(), which applies the transform, so rotation and uneven scaling need no
 * special care in the shapes. Each shape selects its texture, or none, with use() before adding
 * vertices; upright textured boxes skip the triangles and go to copy(). Outlines are strips
 * between an outer and an inner edge.
 */
#include "engine/render/shape_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int addPoint(TriangleBatch& batch, const Affine& m, double x, double y, SDL_Color c, float u = 0, float v = 0) {
  double px, py;
  m.apply(x, y, px, py);
  return batch.vertex(static_cast<float>(px), static_cast<float>(py), c, u, v);
}
}  // namespace

SDL_Color fade(Color c, double alpha) {
  // Clamped before the cast, since an alpha factor above 1 would otherwise wrap around in 8 bits.
  const double a = std::clamp(c.a * alpha, 0.0, 255.0);
  return SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

void fillBox(TriangleBatch& batch, const Affine& m, const Box& box, SDL_Color color, SDL_Texture* texture, float u0,
             float v0, float u1, float v1) {
  // Most pictures stand upright: a plain copy of a rectangle is far cheaper than two
  // textured triangles, above all in the software renderer of screenshots.
  if (texture && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Texture fractions become whole texels: in a texture 256 wide, u0 = 0.25 and u1 = 0.5 give x
    // 64 and width 64.
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                       static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
    // The b and c terms are left out because both are zero on this path; rotated, skewed or
    // mirrored boxes take the triangles below.
    const double x0 = m.a * box.l + m.tx, y0 = m.d * box.t + m.ty;
    const SDL_FRect dst{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(m.a * (box.r - box.l)),
                        static_cast<float>(m.d * (box.b - box.t))};
    batch.copy(texture, src, dst, color);
    return;
  }
  batch.use(texture);
  const int a = addPoint(batch, m, box.l, box.t, color, u0, v0);
  const int b = addPoint(batch, m, box.r, box.t, color, u1, v0);
  const int c = addPoint(batch, m, box.r, box.b, color, u1, v1);
  const int d = addPoint(batch, m, box.l, box.b, color, u0, v1);
  batch.triangle(a, b, c);
  batch.triangle(a, c, d);
}

void strokeBox(TriangleBatch& batch, const Affine& m, const Box& box, double width, SDL_Color color) {
  if (width <= 0) return;
  const double h = 0.5 * width;
  // The inner edge moves in by at most half the box, so its sides meet but never cross. A width of
  // 10 on a box 4 wide gives h = 5 but ix = 2, and the stroke covers the box completely.
  const double ix = std::min(h, 0.5 * (box.r - box.l)), iy = std::min(h, 0.5 * (box.b - box.t));
  const Box out{box.l - h, box.t - h, box.r + h, box.b + h};
  const Box in{box.l + ix, box.t + iy, box.r - ix, box.b - iy};
  batch.use(nullptr);
  const double ox[4] = {out.l, out.r, out.r, out.l}, oy[4] = {out.t, out.t, out.b, out.b};
  const double nx[4] = {in.l, in.r, in.r, in.l}, ny[4] = {in.t, in.t, in.b, in.b};
  int o[4], n[4];
  for (int i = 0; i < 4; ++i) {
    o[i] = addPoint(batch, m, ox[i], oy[i], color);
    n[i] = addPoint(batch, m, nx[i], ny[i], color);
  }
  // Each side is a four-cornered strip from corner i to corner j, split into two triangles; the
  // modulo joins the last corner to the first.
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    batch.triangle(o[i], o[j], n[j]);
    batch.triangle(o[i], n[j], n[i]);
  }
}

int circleSegments(const Affine& m, double radius) {
  // The longer axis of the circle on the output, in pixels.
  const double k = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  // An edge of an n-sided polygon strays px * (1 - cos(pi / n)) from the circle; solving for a
  // quarter pixel gives the formula below. Tiny circles take the fixed 12, as acos() has no result
  // for an argument below -1, which px under 0.125 would produce.
  const double px = std::fabs(radius) * k;
  // Sides short enough that no edge strays more than a quarter pixel from the true circle.
  int n = px > 0.25 ? static_cast<int>(std::ceil(M_PI / std::acos(1.0 - 0.25 / px))) : 12;
  n = std::clamp(n, 12, 256);
  // Rounded up to a multiple of four, so corners fall on both axes and the circle reaches its full
  // width and height. For px = 100 the formula gives 45, which becomes 48.
  return (n + 3) / 4 * 4;
}

void fillCircle(TriangleBatch& batch, const Affine& m, double radius, SDL_Color color) {
  if (radius <= 0) return;
  const int n = circleSegments(m, radius);
  batch.use(nullptr);
  const int centre = addPoint(batch, m, 0, 0, color);
  const int first = addPoint(batch, m, radius, 0, color);
  int prev = first;
  // Point 0 is already there as first. The closing triangle reuses it instead of computing the
  // angle 2 pi, so rounding cannot leave a gap.
  for (int i = 1; i < n; ++i) {
    const double t = 2 * M_PI * i / n;
    const int cur = addPoint(batch, m, radius * std::cos(t), radius * std::sin(t), color);
    batch.triangle(centre, prev, cur);
    prev = cur;
  }
  batch.triangle(centre, prev, first);
}

void strokeCircle(TriangleBatch& batch, const Affine& m, double radius, double width, SDL_Color color) {
  if (width <= 0) return;
  // A line wider than the circle's diameter closes the hole: radius 3 and width 10 give outer 8
  // and inner 0, a full disc.
  const double outer = radius + 0.5 * width, inner = std::max(0.0, radius - 0.5 * width);
  // Counted for the outer edge, the larger of the two, so the inner edge is at least as smooth.
  const int n = circleSegments(m, outer);
  batch.use(nullptr);
  int firstO = -1, firstI = -1, prevO = -1, prevI = -1;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * M_PI * i / n, cs = std::cos(t), sn = std::sin(t);
    const int o = addPoint(batch, m, outer * cs, outer * sn, color);
    const int in = addPoint(batch, m, inner * cs, inner * sn, color);
    // The first pair has no predecessor to join; it is kept so the last strip after the loop can
    // close the ring.
    if (i == 0) {
      firstO = o;
      firstI = in;
    } else {
      batch.triangle(prevO, o, in);
      batch.triangle(prevO, in, prevI);
    }
    prevO = o;
    prevI = in;
  }
  batch.triangle(prevO, firstO, firstI);
  batch.triangle(prevO, firstI, prevI);
}

}  // namespace engine
