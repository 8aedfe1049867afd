#include "engine/physics/fixture_builder.h"

#include <box2d/box2d.h>

#include <cmath>
#include <iostream>

namespace engine {
namespace {

/// Points closer than this are one point to the polygon builder (half the linear slop).
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
/// Twice the area, in m^2, below which three points count as lying on one line.
constexpr float kMinTwiceArea = 1e-5f;

/// A length or coordinate in points that the world can take (not NaN, not beyond its bound).
bool finite(double v) { return fitsWorld(v); }
bool finite(Vec2 v) { return finite(v.x) && finite(v.y); }
b2Vec2 metres(Vec2 p) { return b2Vec2(toMetres(p.x), toMetres(p.y)); }

struct ShapeResult {
  // Only one of these is used; both are small.
  b2CircleShape circle;
  b2PolygonShape polygon;
  bool isCircle = false;
  std::string problem;  // empty when the shape is good
  std::string warning;  // the shape is usable but not what was asked for
};

void makeCircle(const CircleShape& c, ShapeResult& out) {
  if (!finite(c.radius) || !finite(c.center) || c.radius <= 0) {
    out.problem = "circle radius must be a positive number within the world";
    return;
  }
  out.isCircle = true;
  out.circle.m_radius = toMetres(c.radius);
  out.circle.m_p = metres(c.center);
}

void makeBox(const BoxShape& b, ShapeResult& out) {
  if (!finite(b.width) || !finite(b.height) || !finite(b.center) || !finite(b.rotation) || b.width <= 0 ||
      b.height <= 0) {
    out.problem = "box width and height must be positive numbers within the world";
    return;
  }
  out.polygon.SetAsBox(toMetres(0.5 * b.width), toMetres(0.5 * b.height), metres(b.center), toRadians(b.rotation));
}

/// The number of points left once points closer than the weld distance are merged.
int distinctPoints(const b2Vec2* v, int n) {
  int distinct = 0;
  for (int i = 0; i < n; ++i) {
    bool seen = false;
    for (int j = 0; j < i && !seen; ++j) seen = b2DistanceSquared(v[i], v[j]) < kWeldDistance * kWeldDistance;
    distinct += !seen;
  }
  return distinct;
}

bool hasArea(const b2Vec2* v, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      for (int k = j + 1; k < n; ++k)
        if (std::fabs(b2Cross(v[j] - v[i], v[k] - v[i])) > kMinTwiceArea) return true;
  return false;
}

void makePolygon(const PolygonShape& p, ShapeResult& out) {
  const int n = static_cast<int>(p.points.size());
  if (n < 3 || n > b2_maxPolygonVertices) {
    out.problem = "polygon has " + std::to_string(n) + " points (3 to " + std::to_string(b2_maxPolygonVertices) +
                  " allowed)";
    return;
  }
  b2Vec2 v[b2_maxPolygonVertices];
  for (int i = 0; i < n; ++i) {
    if (!finite(p.points[static_cast<std::size_t>(i)])) {
      out.problem = "polygon point " + std::to_string(i) + " is not a number or out of the world";
      return;
    }
    v[i] = metres(p.points[static_cast<std::size_t>(i)]);
  }
  const int distinct = distinctPoints(v, n);
  if (distinct < 3 || !hasArea(v, n)) {
    out.problem = "polygon has no area";
    return;
  }
  out.polygon.Set(v, n);
  if (out.polygon.m_count != distinct) out.warning = "polygon is not convex; using its hull";
}

ShapeResult makeShape(const FixtureShape& shape) {
  ShapeResult out;
  if (const auto* c = std::get_if<CircleShape>(&shape)) makeCircle(*c, out);
  else if (const auto* b = std::get_if<BoxShape>(&shape)) makeBox(*b, out);
  else makePolygon(std::get<PolygonShape>(shape), out);
  return out;
}

/// A material value that must not be negative; reported and clamped to 0 otherwise.
float material(double v, const char* name, const std::string& where) {
  if (fitsFloat(v) && v >= 0) return static_cast<float>(v);
  std::cerr << "physics: " << where << ": " << name << " must be 0 or more; using 0\n";
  return 0.0f;
}

}  // namespace

int buildFixtures(b2Body& body, const BodyDef& def, const std::string& who) {
  int added = 0;
  for (std::size_t i = 0; i < def.fixtures.size(); ++i) {
    const FixtureDef& f = def.fixtures[i];
    const std::string where = who + ", fixture " + std::to_string(i);
    const ShapeResult shape = makeShape(f.shape);
    if (!shape.problem.empty()) {
      std::cerr << "physics: " << where << ": " << shape.problem << "; left out\n";
      continue;
    }
    if (!shape.warning.empty()) std::cerr << "physics: " << where << ": " << shape.warning << "\n";

    b2FixtureDef fd;
    fd.shape = shape.isCircle ? static_cast<const b2Shape*>(&shape.circle) : &shape.polygon;
    fd.density = material(f.density, "density", where);
    fd.friction = material(f.friction, "friction", where);
    fd.restitution = material(f.bounce, "bounce", where);
    fd.isSensor = f.isSensor || def.isSensor;
    fd.filter.categoryBits = f.filter.categoryBits;
    fd.filter.maskBits = f.filter.maskBits;
    fd.filter.groupIndex = f.filter.groupIndex;
    fd.userData.pointer = static_cast<uintptr_t>(i);
    body.CreateFixture(&fd);
    ++added;
  }
  return added;
}

}  // namespace engine
