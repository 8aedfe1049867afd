#pragma once

#include <box2d/b2_body.h>

#include <string>

#include "engine/physics/body_def.h"

namespace engine {

/// Gives `body` the fixtures of `def`, converted to metres. Each fixture remembers its
/// index in def.fixtures as its user data. A fixture with bad numbers (a radius or side
/// that is not positive, a polygon of fewer than 3 or more than 8 points, or with no
/// area) is reported on stderr, naming `who`, and left out; a concave polygon is reported
/// and replaced by its hull. Returns how many fixtures were added.
int buildFixtures(b2Body& body, const BodyDef& def, const std::string& who);

/// Box2D's name for a body type.
inline b2BodyType toBox2d(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

}  // namespace engine
