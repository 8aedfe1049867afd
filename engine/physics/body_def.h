#pragma once

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "engine/physics/units.h"

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };

/// Which fixtures touch: two fixtures collide when each one's category is in the other's
/// mask, unless they share a group index (positive: always collide, negative: never).
struct CollisionFilter {
  std::uint16_t categoryBits = 0x0001;
  std::uint16_t maskBits = 0xFFFF;
  std::int16_t groupIndex = 0;
};

/// A circle in the object's own frame: radius and centre in points.
struct CircleShape {
  double radius = 0;
  Vec2 center;
};

/// A convex polygon of 3 to 8 points in the object's own frame (points, origin at the
/// object's centre). The order of the points does not matter: the body takes their hull.
struct PolygonShape {
  std::vector<Vec2> points;
};

/// A rectangle w x h points centred on `center`, turned by `rotation` degrees.
struct BoxShape {
  double width = 0, height = 0;
  Vec2 center;
  double rotation = 0;
};

using FixtureShape = std::variant<CircleShape, PolygonShape, BoxShape>;

/// One piece of a body. Density is kg/m^2, friction and bounce (restitution) are 0..1
/// as usual; a sensor reports contacts but never pushes.
struct FixtureDef {
  FixtureShape shape;
  double density = 1.0;
  double friction = 0.3;
  double bounce = 0.2;
  CollisionFilter filter;
  bool isSensor = false;

  static FixtureDef circle(double radius, Vec2 center = {});
  static FixtureDef polygon(std::vector<Vec2> points);
  static FixtureDef box(double width, double height, Vec2 center = {}, double rotation = 0);
};

/// How a display object takes part in the physics world.
struct BodyDef {
  BodyType type = BodyType::Dynamic;
  /// Continuous collision against other moving bodies too (fast, small bodies).
  bool bullet = false;
  bool fixedRotation = false;
  /// Makes every fixture a sensor, whatever its own flag says.
  bool isSensor = false;
  /// Whether the body may fall asleep when it comes to rest. A sleeping body reports no
  /// contacts: switch this off for bodies that must keep reporting while still.
  bool sleepingAllowed = true;
  bool awake = true;
  double linearDamping = 0;
  double angularDamping = 0;
  double gravityScale = 1;
  std::vector<FixtureDef> fixtures;
};

inline FixtureDef FixtureDef::circle(double radius, Vec2 center) {
  FixtureDef f;
  f.shape = CircleShape{radius, center};
  return f;
}

inline FixtureDef FixtureDef::polygon(std::vector<Vec2> points) {
  FixtureDef f;
  f.shape = PolygonShape{std::move(points)};
  return f;
}

inline FixtureDef FixtureDef::box(double width, double height, Vec2 center, double rotation) {
  FixtureDef f;
  f.shape = BoxShape{width, height, center, rotation};
  return f;
}

}  // namespace engine
