#pragma once

#include <functional>
#include <memory>

namespace engine {

class Body;
class DisplayObject;

enum class ContactPhase { Began, Ended };

/// One side of a contact: the body, its display object, and which of its fixtures
/// (index into the BodyDef's fixture list) touched.
struct ContactSide {
  Body* body = nullptr;
  std::shared_ptr<DisplayObject> object;
  int fixture = 0;
  bool sensor = false;
};

/// Two fixtures began or stopped touching during the last step. Delivered after the step,
/// with the world unlocked: handlers may remove bodies, change gravity or velocities, and
/// all of it takes effect before the next step.
struct CollisionEvent {
  ContactPhase phase = ContactPhase::Began;
  ContactSide a, b;

  bool involves(const Body* body) const { return a.body == body || b.body == body; }
  /// The side that is not `body` (side b when body is neither).
  const ContactSide& other(const Body* body) const { return a.body == body ? b : a; }
};

/// The same contact as seen by one of its bodies.
struct LocalCollision {
  ContactPhase phase = ContactPhase::Began;
  const ContactSide& self;
  const ContactSide& other;
};

using CollisionListener = std::function<void(const CollisionEvent&)>;
using LocalCollisionHandler = std::function<void(const LocalCollision&)>;

}  // namespace engine
