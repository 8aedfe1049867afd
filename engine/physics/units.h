#pragma once

#include <cfloat>
#include <cmath>

namespace engine {

/// The physics world measures in metres; the game in content points.
inline constexpr double kPointsPerMetre = 50.0;
inline constexpr double kPi = 3.14159265358979323846;

/// A point or a vector in content points (x right, y down), or a velocity in points/s.
struct Vec2 {
  double x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

/// The farthest from 0 that a place, a shape's point, a speed or an angle (in degrees) may
/// be: 200 km in metres, well inside what the physics world's single-precision floats
/// compute with. A double beyond it, however finite, would reach the world as an infinity.
inline constexpr double kMaxWorldPoints = 1e7;
/// Whether a value in points (or degrees) may go into the physics world; false for NaN too.
inline bool fitsWorld(double points) { return std::fabs(points) <= kMaxWorldPoints; }
/// Whether a force or impulse stays a finite float.
inline bool fitsFloat(double v) { return std::fabs(v) <= FLT_MAX; }

inline float toMetres(double points) { return static_cast<float>(points / kPointsPerMetre); }
inline double toPoints(float metres) { return static_cast<double>(metres) * kPointsPerMetre; }
/// Display rotations are degrees clockwise on screen; with the world's y axis pointing
/// down, a body's angle in radians turns the same way.
inline float toRadians(double degrees) { return static_cast<float>(degrees * kPi / 180.0); }
inline double toDegrees(float radians) { return static_cast<double>(radians) * 180.0 / kPi; }

}  // namespace engine
