#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/frame_listeners.h"
#include "engine/display/display_object.h"
#include "engine/physics/body.h"
#include "engine/physics/body_def.h"
#include "engine/physics/collision_event.h"
#include "engine/physics/units.h"

class b2World;
class b2Body;

namespace engine {

class ContactQueue;
struct QueuedContact;

/// The physics world of the running scene: bodies for display objects, gravity, one fixed
/// step per frame, and the contacts of that step.
///
/// A step runs: bodies whose objects left the display list are destroyed; moves queued
/// while the world was locked are applied; the world advances 1/30 s (8 velocity and 3
/// position iterations); the contacts of the step are delivered in the order the world
/// reported them; then each moving body's display object takes the body's place.
///
/// For the same inputs a fresh world repeats a run exactly, which is why stop() throws
/// the whole world away.
class PhysicsWorld {
 public:
  static constexpr float kStepSeconds = 1.0f / 30.0f;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  /// Gravity of a fresh world, m/s^2 (y down).
  static constexpr Vec2 kDefaultGravity{0.0, 9.8};

  enum class State { Stopped, Running, Paused };

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Steps run from now on.
  void start();
  /// Steps do nothing until start(); bodies keep their places and velocities.
  void pause();
  /// Destroys every body, drops every collision listener and queued contact, and starts
  /// over with a fresh world at the default gravity. Steps do nothing until start().
  void stop();
  State state() const { return state_; }

  /// m/s^2, y down. Takes effect at the next step; wakes every sleeping body.
  void setGravity(double gx, double gy);
  Vec2 gravity() const { return gravity_; }

  /// Gives `object` a body at the object's current x, y and rotation, and links them.
  /// The world does not keep the object alive: once the object is gone, or it or a group
  /// around it is removed from the display list, its body is destroyed at the next step.
  /// Without fixtures the body gets one box of the object's width and height. An object
  /// that already has a body loses the old one. A null object is reported on stderr and
  /// gets an inert body that was removed from the start.
  Body* addBody(const std::shared_ptr<DisplayObject>& object, const BodyDef& def);

  /// One step of 1/30 s (see the class comment). Does nothing unless started.
  void step();

  /// Called for every contact between any two bodies, in the order listeners were added.
  ListenerHandle addCollisionListener(CollisionListener fn, OwnerId owner = 0);
  void removeCollisionListener(ListenerHandle& handle);
  bool hasCollisionListener(ListenerHandle handle) const { return listeners_.active(handle); }
  int countListeners(OwnerId owner) const { return listeners_.countOwner(owner) + stepListeners_.countOwner(owner); }
  /// Removes every collision and step listener of `owner`.
  void removeOwner(OwnerId owner) {
    listeners_.removeOwner(owner);
    stepListeners_.removeOwner(owner);
  }

  /// Called after each step, once the contacts are delivered and the objects have followed
  /// their bodies: what must move with a body in the same frame moves here. Stopping the
  /// world removes these listeners as it removes the collision listeners.
  ListenerHandle addStepListener(std::function<void()> fn, OwnerId owner = 0);

  /// Bodies in the world now (a removed body counts until it is destroyed).
  int bodyCount() const;

 private:
  friend class Body;
  void removeBody(Body& body);
  void wakeBodiesTouching(b2Body& moved);
  void removeBodiesOfRemovedObjects();
  void destroyDoomedBodies();
  void deliverContacts();
  void deliver(const QueuedContact& q);
  void followBodies();
  bool safeToDestroy() const;

  std::unique_ptr<ContactQueue> contacts_;  // outlives world_, which reports to it
  std::unique_ptr<b2World> world_;
  ListenerList<const CollisionEvent&> listeners_;
  ListenerList<> stepListeners_;
  std::set<OwnerId> listenerOwners_;
  State state_ = State::Stopped;
  Vec2 gravity_ = kDefaultGravity;
  bool delivering_ = false;
  /// Bodies in the world, in the order they were added.
  std::vector<std::unique_ptr<Body>> bodies_;
  /// Removed bodies, kept so that pointers to them stay harmless.
  std::vector<std::unique_ptr<Body>> retired_;
  /// Removed while it was not safe to destroy them; destroyed after the contacts.
  std::vector<b2Body*> doomed_;
};

}  // namespace engine
