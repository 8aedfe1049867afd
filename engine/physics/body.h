#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/display_object.h"
#include "engine/physics/body_def.h"
#include "engine/physics/collision_event.h"
#include "engine/physics/units.h"

class b2Body;

namespace engine {

class PhysicsWorld;

/// The physics side of one display object. Positions are content points, angles degrees
/// clockwise, velocities points/s and degrees/s; forces are newtons and impulses
/// newton-seconds, applied at points given in content points.
///
/// Moving the object (setPosition, setRotation, also from a tween) moves the body at once;
/// after each step the object takes its body's place. A Body pointer stays valid for the
/// life of its PhysicsWorld: once removed, every call on it does nothing and every query
/// answers zero.
class Body final : public BodyLink {
 public:
  ~Body() override;
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  /// The display object this body moves; null once the body is removed or the object is gone.
  DisplayObject* owner() const;
  std::shared_ptr<DisplayObject> object() const;
  /// The object's `myName`, for telling bodies apart in contact handlers ("" without one).
  std::string myName() const;

  /// Takes the body out of the world. Safe anywhere, also inside a contact handler: the
  /// body reports nothing more and is destroyed before the next step. Its display object
  /// stays on screen and no longer follows it.
  void remove();
  bool removed() const { return removed_; }

  BodyType type() const;
  void setType(BodyType type);

  Vec2 position() const;
  double rotation() const;
  Vec2 linearVelocity() const;
  void setLinearVelocity(double vx, double vy);
  double angularVelocity() const;
  void setAngularVelocity(double degreesPerSecond);

  /// A force acts during the next step only.
  void applyForce(double fx, double fy, double atX, double atY);
  void applyForce(double fx, double fy);
  void applyLinearImpulse(double ix, double iy, double atX, double atY);
  void applyLinearImpulse(double ix, double iy);
  void applyTorque(double newtonMetres);
  /// kg, from the fixtures' densities and areas (0 for static and kinematic bodies).
  double mass() const;

  bool isAwake() const;
  void setAwake(bool awake);
  bool isSleepingAllowed() const;
  void setSleepingAllowed(bool allowed);
  /// True when every fixture is a sensor.
  bool isSensor() const;
  void setSensor(bool sensor);
  bool isBullet() const;
  void setBullet(bool bullet);
  bool isFixedRotation() const;
  void setFixedRotation(bool fixed);
  void setGravityScale(double scale);
  void setLinearDamping(double damping);
  void setAngularDamping(double damping);
  int fixtureCount() const;

  /// Called for each contact of this body, after the world's collision listeners.
  void onCollision(LocalCollisionHandler handler) { handler_ = std::move(handler); }

  /// From the display object: it was moved from outside.
  void objectMoved(double x, double y, double rotation) override;

 private:
  friend class PhysicsWorld;
  struct Move {
    double x, y, rotation;
  };

  Body(PhysicsWorld& world, std::shared_ptr<DisplayObject> object);
  /// Puts the body where its object says; wakes what must notice.
  void moveTo(const Move& m);
  /// Gives the object the body's place when the body has moved since the last sync.
  void follow();
  /// True when the body must leave the world: removed, or its object left the display list.
  bool gone() const;
  /// Forgets the world's body and the object (the world destroys the body itself).
  void detach();

  PhysicsWorld& world_;
  b2Body* b2_ = nullptr;
  std::weak_ptr<DisplayObject> object_;
  bool removed_ = false;
  std::optional<Move> pendingMove_;
  float syncX_ = 0, syncY_ = 0, syncAngle_ = 0;
  LocalCollisionHandler handler_;
};

}  // namespace engine
