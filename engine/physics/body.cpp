/*
 * Ties a display object to a Box2D body and converts between points and degrees on one side and
 * metres and radians on the other. A move of the object reaches the world through objectMoved and
 * moveTo, while follow copies the world's result back. Both record the last shared pose, which is
 * how follow knows what the world changed. The object is held weakly, and once detach has cleared
 * the body pointer, the public getters return defaults and the setters do nothing.
 */
#include "engine/physics/body.h"
#include "engine/physics/fixture_builder.h"

#include <box2d/box2d.h>

#include <cmath>
#include <iostream>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

b2Vec2 metres(double x, double y) { return b2Vec2(toMetres(x), toMetres(y)); }

/// A place or a velocity in points that the world can take.
bool fits(double a, double b) { return fitsWorld(a) && fitsWorld(b); }
/// A force or impulse in newtons that stays a finite float.
bool finite(double a, double b) { return fitsFloat(a) && fitsFloat(b); }

}  // namespace

Body::Body(PhysicsWorld& world, std::shared_ptr<DisplayObject> object) : world_(world), object_(object) {}

Body::~Body() { detach(); }

// The temporary handle ends here, so the raw pointer is good only while something else owns the
// object.
DisplayObject* Body::owner() const { return removed_ ? nullptr : object_.lock().get(); }

std::shared_ptr<DisplayObject> Body::object() const { return removed_ ? nullptr : object_.lock(); }

std::string Body::myName() const {
  const auto obj = object();
  return obj ? obj->myName : std::string();
}

void Body::remove() {
  // The world carries out the removal; once removed_ is set, further calls do nothing.
  if (!removed_) world_.removeBody(*this);
}

bool Body::gone() const {
  if (removed_) return true;
  const auto obj = object_.lock();
  if (!obj) return true;
  // Looks at the groups above as well, since an object inside a removed group is gone too. An
  // object that no longer exists was already counted as gone.
  for (const DisplayObject* o = obj.get(); o; o = o->parent())
    if (o->removed()) return true;
  return false;
}

void Body::detach() {
  // Clears the link only if it still points here, so another body attached to the same object
  // since then keeps its own.
  if (const auto obj = object_.lock(); obj && obj->body() == this) obj->setBody(nullptr);
  object_.reset();
  b2_ = nullptr;
}

void Body::objectMoved(double x, double y, double rotation) {
  if (removed_ || !b2_) return;
  // Checked before the conversion to float, so the body keeps its old pose when a value does not
  // fit.
  if (!fits(x, y) || !fitsWorld(rotation)) {
    std::cerr << "physics: body '" << myName() << "' moved to a place that is not a number or out of the world; not moved\n";
    return;
  }
  // Inside a step the world ignores moves: keep the last one for the next step.
  if (b2_->GetWorld()->IsLocked()) {
    pendingMove_ = Move{x, y, rotation};
    return;
  }
  moveTo(Move{x, y, rotation});
}

void Body::moveTo(const Move& m) {
  const b2Vec2 p = metres(m.x, m.y);
  const float a = toRadians(m.rotation);
  // Must be compared before SetTransform overwrites the pose. A static body set to the place it
  // already has then wakes nobody.
  const bool changed = !(p == b2_->GetPosition()) || a != b2_->GetAngle();
  b2_->SetTransform(p, a);
  // Recording the pose just written makes the next follow see no change, so the object keeps its
  // exact doubles and not values rounded through float.
  syncX_ = p.x;
  syncY_ = p.y;
  syncAngle_ = a;
  // A body that was moved must report contacts at its new place, also when the bodies
  // there were asleep (a static body cannot be woken, but what it touches can).
  if (b2_->GetType() == b2_staticBody) {
    if (changed) world_.wakeBodiesTouching(*b2_);
  } else {
    b2_->SetAwake(true);
  }
}

void Body::follow() {
  const b2Vec2 p = b2_->GetPosition();
  const float a = b2_->GetAngle();
  // Exact comparison is right here: the sync values are copies of the same floats, so they differ
  // only if the world changed the body.
  if (p.x == syncX_ && p.y == syncY_ && a == syncAngle_) return;
  const auto obj = object_.lock();
  if (!obj) return;
  // What the body did not change keeps the object's own exact value (a ball dropped
  // straight down keeps its x, not the x rounded to the world's precision).
  obj->followBody(p.x == syncX_ ? obj->x() : toPoints(p.x), p.y == syncY_ ? obj->y() : toPoints(p.y),
                  a == syncAngle_ ? obj->rotation() : toDegrees(a));
  syncX_ = p.x;
  syncY_ = p.y;
  syncAngle_ = a;
}

// A detached body reports Static.
BodyType Body::type() const {
  if (!b2_) return BodyType::Static;
  switch (b2_->GetType()) {
    case b2_staticBody: return BodyType::Static;
    case b2_kinematicBody: return BodyType::Kinematic;
    case b2_dynamicBody: return BodyType::Dynamic;
  }
  return BodyType::Static;
}

void Body::setType(BodyType type) {
  // Box2D recomputes the mass on a change of type, and a body made static loses its velocities.
  if (b2_) b2_->SetType(toBox2d(type));
}

// Read from the world and not from the display object, so the two can differ until follow has run.
Vec2 Body::position() const {
  if (!b2_) return {};
  const b2Vec2 p = b2_->GetPosition();
  return {toPoints(p.x), toPoints(p.y)};
}

double Body::rotation() const { return b2_ ? toDegrees(b2_->GetAngle()) : 0.0; }

Vec2 Body::linearVelocity() const {
  if (!b2_) return {};
  const b2Vec2 v = b2_->GetLinearVelocity();
  return {toPoints(v.x), toPoints(v.y)};
}

void Body::setLinearVelocity(double vx, double vy) {
  // Velocities are in points per second. A pair with one unfit value is dropped whole and the old
  // velocity stays.
  if (b2_ && fits(vx, vy)) b2_->SetLinearVelocity(metres(vx, vy));
}

double Body::angularVelocity() const { return b2_ ? toDegrees(b2_->GetAngularVelocity()) : 0.0; }

void Body::setAngularVelocity(double degreesPerSecond) {
  // The limit applies to the degrees, before they become radians.
  if (b2_ && fitsWorld(degreesPerSecond)) b2_->SetAngularVelocity(toRadians(degreesPerSecond));
}

void Body::applyForce(double fx, double fy, double atX, double atY) {
  // Only the place is converted; the force is already in newtons. Off the centre of mass it also
  // turns the body: 3 N along x at an offset of (0, 1) metres gives a torque of 0 * 0 - 1 * 3 =
  // -3. The final true wakes a sleeping body.
  if (b2_ && finite(fx, fy) && fits(atX, atY))
    b2_->ApplyForce(b2Vec2(static_cast<float>(fx), static_cast<float>(fy)), metres(atX, atY), true);
}

void Body::applyForce(double fx, double fy) {
  // Acts at the centre of mass, so it adds no spin.
  if (b2_ && finite(fx, fy)) b2_->ApplyForceToCenter(b2Vec2(static_cast<float>(fx), static_cast<float>(fy)), true);
}

void Body::applyLinearImpulse(double ix, double iy, double atX, double atY) {
  // An impulse changes the velocity at once, where a force acts over the step: 6 newton-seconds on
  // 2 kg add 3 metres per second.
  if (b2_ && finite(ix, iy) && fits(atX, atY))
    b2_->ApplyLinearImpulse(b2Vec2(static_cast<float>(ix), static_cast<float>(iy)), metres(atX, atY), true);
}

void Body::applyLinearImpulse(double ix, double iy) {
  if (b2_ && finite(ix, iy))
    b2_->ApplyLinearImpulseToCenter(b2Vec2(static_cast<float>(ix), static_cast<float>(iy)), true);
}

void Body::applyTorque(double newtonMetres) {
  if (b2_ && fitsFloat(newtonMetres)) b2_->ApplyTorque(static_cast<float>(newtonMetres), true);
}

// Box2D gives static bodies a mass of 0, so 0 does not prove that the body is detached.
double Body::mass() const { return b2_ ? static_cast<double>(b2_->GetMass()) : 0.0; }

bool Body::isAwake() const { return b2_ && b2_->IsAwake(); }

void Body::setAwake(bool awake) {
  // Putting a body to sleep also zeroes its velocities and pending forces.
  if (b2_) b2_->SetAwake(awake);
}

bool Body::isSleepingAllowed() const { return b2_ && b2_->IsSleepingAllowed(); }

void Body::setSleepingAllowed(bool allowed) {
  // Forbidding sleep wakes the body as well.
  if (b2_) b2_->SetSleepingAllowed(allowed);
}

bool Body::isSensor() const {
  // Without fixtures the answer is false, as the loop below would otherwise report an empty body
  // as a sensor. One solid fixture among several sensors also makes it false.
  if (!b2_ || !b2_->GetFixtureList()) return false;
  for (const b2Fixture* f = b2_->GetFixtureList(); f; f = f->GetNext())
    if (!f->IsSensor()) return false;
  return true;
}

void Body::setSensor(bool sensor) {
  if (!b2_) return;
  // Changes the fixtures present now; one added later keeps the setting it was made with.
  for (b2Fixture* f = b2_->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(sensor);
}

bool Body::isBullet() const { return b2_ && b2_->IsBullet(); }

void Body::setBullet(bool bullet) {
  // A bullet gets continuous collision against other dynamic bodies too, at extra cost in each
  // step.
  if (b2_) b2_->SetBullet(bullet);
}

bool Body::isFixedRotation() const { return b2_ && b2_->IsFixedRotation(); }

void Body::setFixedRotation(bool fixed) {
  // Box2D also stops the current spin and recomputes the mass data.
  if (b2_) b2_->SetFixedRotation(fixed);
}

void Body::setGravityScale(double scale) {
  // A negative scale is accepted and makes the body fall upwards; 0 switches gravity off for it.
  if (b2_ && fitsFloat(scale)) b2_->SetGravityScale(static_cast<float>(scale));
}

void Body::setLinearDamping(double damping) {
  // Negative damping would speed the body up, so it is ignored and the old value stays.
  if (b2_ && fitsFloat(damping) && damping >= 0) b2_->SetLinearDamping(static_cast<float>(damping));
}

void Body::setAngularDamping(double damping) {
  if (b2_ && fitsFloat(damping) && damping >= 0) b2_->SetAngularDamping(static_cast<float>(damping));
}

int Body::fixtureCount() const {
  int n = 0;
  if (b2_)
    for (const b2Fixture* f = b2_->GetFixtureList(); f; f = f->GetNext()) ++n;
  return n;
}

}  // namespace engine
