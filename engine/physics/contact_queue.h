#pragma once

#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/physics/collision_event.h"

namespace engine {

/// A contact as the world reported it, before it reaches the game.
struct QueuedContact {
  ContactPhase phase;
  Body* bodyA;
  Body* bodyB;
  int fixtureA, fixtureB;
  bool sensorA, sensorB;
};

/// Listens to the world's contacts and keeps them, in the order the world reported them,
/// until the step is over. The world is locked while it reports: nothing here may touch
/// bodies, and nothing here calls the game.
class ContactQueue : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override { push(ContactPhase::Began, contact); }
  void EndContact(b2Contact* contact) override { push(ContactPhase::Ended, contact); }

  /// Hands over everything queued so far and starts a new queue.
  std::vector<QueuedContact> take();
  void clear() { queue_.clear(); }
  bool empty() const { return queue_.empty(); }

 private:
  void push(ContactPhase phase, b2Contact* contact);
  std::vector<QueuedContact> queue_;
};

}  // namespace engine
