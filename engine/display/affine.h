#pragma once

#include <cmath>

namespace engine {

/// A 2D affine transform in content points (x right, y down).
/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  /// Degrees, clockwise on screen (y points down).
  static Affine rotate(double degrees) {
    const double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  /// this * o: apply o first, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  void apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
  }
  double det() const { return a * d - b * c; }
  /// The inverse; a degenerate transform (a scale of 0) maps everything to the origin.
  Affine inverse() const {
    const double k = det();
    if (std::fabs(k) < 1e-12) return {0, 0, 0, 0, 0, 0};
    const double ia = d / k, ib = -b / k, ic = -c / k, id = a / k;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace engine
