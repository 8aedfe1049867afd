/*
 * Runs the fixed-step simulation and keeps display objects and Box2D bodies paired. addBody
 * creates a pair, and step() applies waiting moves, advances the world, hands the queued contacts
 * to listeners and then lets objects follow their bodies. Handlers may remove bodies or stop the
 * world in the middle of delivery, so a removed Body moves from bodies_ to retired_, where its
 * address stays valid, while its b2Body may wait in doomed_ until delivery ends. stop() replaces
 * the whole b2World but keeps the retired Body objects.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/physics/contact_queue.h"
#include "engine/physics/fixture_builder.h"

namespace engine {
namespace {

b2Vec2 toVec(Vec2 v) { return b2Vec2(static_cast<float>(v.x), static_cast<float>(v.y)); }

/// A number that must be finite and not negative; reported and replaced otherwise.
float checked(double v, double fallback, bool mayBeNegative, const char* name, const std::string& who) {
  // Only gravity scale is passed with mayBeNegative set: a scale of -1 is kept and makes the body
  // fall upwards, while a damping of -1 is reported and becomes 0.
  if (fitsFloat(v) && (mayBeNegative || v >= 0)) return static_cast<float>(v);
  std::cerr << "physics: " << who << ": " << name << " is out of range; using " << fallback << "\n";
  return static_cast<float>(fallback);
}

std::string describe(const DisplayObject& obj) {
  if (!obj.myName.empty()) return "body '" + obj.myName + "'";
  return std::string("body of a ") + nodeTypeName(obj.type());
}

/// Wakes every body whose fixtures overlap one fixture of the moved body.
class WakeOverlapping : public b2QueryCallback {
 public:
  WakeOverlapping(const b2Fixture& moved, int child) : moved_(moved), child_(child) {}
  bool ReportFixture(b2Fixture* f) override {
    b2Body* other = f->GetBody();
    // Returning true keeps the query going; false would end it at this fixture and leave later
    // sleepers asleep.
    if (other == moved_.GetBody() || other->GetType() == b2_staticBody || other->IsAwake()) return true;
    for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
      // The query matches bounding boxes only, so the real shapes are tested before waking
      // anything: a circle near the corner of another's box may not touch it.
      if (b2TestOverlap(moved_.GetShape(), child_, f->GetShape(), c, moved_.GetBody()->GetTransform(),
                        other->GetTransform())) {
        other->SetAwake(true);
        break;
      }
    }
    return true;
  }

 private:
  const b2Fixture& moved_;
  int child_;
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : contacts_(std::make_unique<ContactQueue>()), world_(std::make_unique<b2World>(toVec(kDefaultGravity))) {
  world_->SetContactListener(contacts_.get());
}

PhysicsWorld::~PhysicsWorld() {
  // Detaching comes first, while the Body objects and the world both still exist.
  for (auto& b : bodies_) b->detach();
  world_.reset();
}

void PhysicsWorld::start() { state_ = State::Running; }

void PhysicsWorld::pause() {
  // A stopped world stays stopped, so pausing it cannot make it look as if it had been started.
  if (state_ == State::Running) state_ = State::Paused;
}

void PhysicsWorld::stop() {
  for (auto& b : bodies_) {
    // Marked before detaching, so contacts still held by a delivery in progress are skipped when
    // stop() is called from a handler.
    b->removed_ = true;
    b->detach();
    retired_.push_back(std::move(b));
  }
  bodies_.clear();
  // These pointers belong to the old world, which frees them itself; keeping them would make
  // destroyDoomedBodies() destroy them in the new one.
  doomed_.clear();
  contacts_->clear();
  for (OwnerId owner : listenerOwners_) removeOwner(owner);
  listenerOwners_.clear();
  gravity_ = kDefaultGravity;
  // No callbacks run while a world is destroyed, so this is safe even from a contact handler.
  world_ = std::make_unique<b2World>(toVec(gravity_));
  world_->SetContactListener(contacts_.get());
  state_ = State::Stopped;
}

void PhysicsWorld::setGravity(double gx, double gy) {
  if (!fitsWorld(gx) || !fitsWorld(gy)) {
    std::cerr << "physics: gravity (" << gx << ", " << gy << ") is not a number or out of the world; unchanged\n";
    return;
  }
  const Vec2 g{gx, gy};
  // Setting the same gravity again, even every frame, wakes nothing, so resting bodies can stay
  // asleep.
  if (g == gravity_) return;
  gravity_ = g;
  world_->SetGravity(toVec(g));
  // A body asleep at rest would not notice that down has moved.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

Body* PhysicsWorld::addBody(const std::shared_ptr<DisplayObject>& object, const BodyDef& def) {
  if (!object || world_->IsLocked()) {
    std::cerr << "physics: addBody " << (object ? "inside a step" : "without a display object") << "; no body made\n";
    // The caller gets a real pointer rather than null. This body has no b2Body and goes straight
    // to retired_, so no step ever visits it.
    auto inert = std::unique_ptr<Body>(new Body(*this, nullptr));
    inert->removed_ = true;
    retired_.push_back(std::move(inert));
    return retired_.back().get();
  }
  const std::string who = describe(*object);
  if (auto* old = dynamic_cast<Body*>(object->body())) {
    std::cerr << "physics: " << who << " already has a body; replacing it\n";
    old->remove();
  }

  double x = object->x(), y = object->y(), rotation = object->rotation();
  if (!fitsWorld(x) || !fitsWorld(y) || !fitsWorld(rotation)) {
    std::cerr << "physics: " << who << " is at a place that is not a number or out of the world; placed at (0, 0)\n";
    x = y = rotation = 0;
  }

  auto body = std::unique_ptr<Body>(new Body(*this, object));
  b2BodyDef bd;
  bd.type = toBox2d(def.type);
  bd.position.Set(toMetres(x), toMetres(y));
  bd.angle = toRadians(rotation);
  bd.bullet = def.bullet;
  bd.fixedRotation = def.fixedRotation;
  bd.allowSleep = def.sleepingAllowed;
  bd.awake = def.awake;
  bd.linearDamping = checked(def.linearDamping, 0, false, "linear damping", who);
  bd.angularDamping = checked(def.angularDamping, 0, false, "angular damping", who);
  bd.gravityScale = checked(def.gravityScale, 1, true, "gravity scale", who);
  // Contact reports find the Body through this pointer. Moving the unique_ptr between bodies_ and
  // retired_ leaves the address unchanged.
  bd.userData.pointer = reinterpret_cast<uintptr_t>(body.get());
  b2Body* b = world_->CreateBody(&bd);

  if (def.fixtures.empty()) {
    BodyDef boxed = def;
    // An object with zero width or height has its box rejected by buildFixtures, and the body then
    // exists without fixtures.
    boxed.fixtures.push_back(FixtureDef::box(object->width(), object->height()));
    buildFixtures(*b, boxed, who);
  } else {
    buildFixtures(*b, def, who);
  }

  // The sync values start at the body's own place, so follow() has nothing to copy until the body
  // moves.
  body->b2_ = b;
  body->syncX_ = b->GetPosition().x;
  body->syncY_ = b->GetPosition().y;
  body->syncAngle_ = b->GetAngle();
  object->setBody(body.get());
  bodies_.push_back(std::move(body));
  return bodies_.back().get();
}

bool PhysicsWorld::safeToDestroy() const { return !delivering_ && !world_->IsLocked(); }

void PhysicsWorld::removeBody(Body& body) {
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [&body](const auto& p) { return p.get() == &body; });
  // Read before detach(), which forgets it. On a second removal it is null and nothing is
  // destroyed twice.
  b2Body* b = body.b2_;
  body.removed_ = true;
  body.detach();
  if (it != bodies_.end()) {
    retired_.push_back(std::move(*it));
    bodies_.erase(it);
  }
  if (!b) return;
  // Destroying a body ends its contacts and so calls the contact queue, which drops them because
  // removed_ is already set.
  if (safeToDestroy()) world_->DestroyBody(b);
  else doomed_.push_back(b);
}

void PhysicsWorld::destroyDoomedBodies() {
  for (b2Body* b : doomed_) world_->DestroyBody(b);
  doomed_.clear();
}

void PhysicsWorld::removeBodiesOfRemovedObjects() {
  // Collected first because removeBody() erases from bodies_, which would break a loop running
  // over it.
  std::vector<Body*> gone;
  for (const auto& b : bodies_)
    if (b->gone()) gone.push_back(b.get());
  for (Body* b : gone) removeBody(*b);
}

void PhysicsWorld::wakeBodiesTouching(b2Body& moved) {
  // What it touched at the old place, then what it overlaps at the new one.
  for (b2ContactEdge* e = moved.GetContactList(); e; e = e->next)
    if (e->other->GetType() != b2_staticBody) e->other->SetAwake(true);
  for (const b2Fixture* f = moved.GetFixtureList(); f; f = f->GetNext()) {
    for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, moved.GetTransform(), c);
      WakeOverlapping wake(*f, c);
      world_->QueryAABB(&wake, box);
    }
  }
}

void PhysicsWorld::step() {
  if (delivering_) {
    std::cerr << "physics: step asked for inside a contact handler; ignored\n";
    return;
  }
  // Runs before the state check, so bodies of vanished objects are cleared even while paused or
  // stopped.
  removeBodiesOfRemovedObjects();
  if (state_ != State::Running) return;
  for (const auto& b : bodies_) {
    if (b->pendingMove_) {
      const Body::Move m = *b->pendingMove_;
      b->pendingMove_.reset();
      b->moveTo(m);
    }
  }
  world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
  deliverContacts();
  followBodies();
  stepListeners_.call();
  removeBodiesOfRemovedObjects();
}

void PhysicsWorld::deliverContacts() {
  // Taken as a local copy, so a handler that calls stop() and clears the queue does not disturb
  // this loop.
  const std::vector<QueuedContact> queue = contacts_->take();
  delivering_ = true;
  for (const QueuedContact& q : queue) deliver(q);
  delivering_ = false;
  destroyDoomedBodies();
}

void PhysicsWorld::deliver(const QueuedContact& q) {
  // Skips contacts of bodies removed earlier in this delivery (or whose objects left).
  if (q.bodyA->gone() || q.bodyB->gone()) return;
  const CollisionEvent e{q.phase, ContactSide{q.bodyA, q.bodyA->object(), q.fixtureA, q.sensorA},
                         ContactSide{q.bodyB, q.bodyB->object(), q.fixtureB, q.sensorB}};
  listeners_.call(e);
  const ContactSide* sides[2] = {&e.a, &e.b};
  for (int i = 0; i < 2; ++i) {
    Body* self = sides[i]->body;
    // Checked anew for each side: if a's handler removes b, b's handler is not called, but if a
    // removes only itself, b still hears of the contact.
    if (!self->handler_ || self->gone()) continue;
    const LocalCollisionHandler handler = self->handler_;  // the handler may replace itself
    handler(LocalCollision{e.phase, *sides[i], *sides[1 - i]});
  }
}

void PhysicsWorld::followBodies() {
  for (const auto& b : bodies_)
    if (b->b2_ && b->b2_->GetType() != b2_staticBody) b->follow();
}

ListenerHandle PhysicsWorld::addCollisionListener(CollisionListener fn, OwnerId owner) {
  // Remembered so that stop() can drop listeners owner by owner, including those under the default
  // owner 0.
  listenerOwners_.insert(owner);
  return listeners_.add(std::move(fn), owner);
}

void PhysicsWorld::removeCollisionListener(ListenerHandle& handle) { listeners_.remove(handle); }

ListenerHandle PhysicsWorld::addStepListener(std::function<void()> fn, OwnerId owner) {
  listenerOwners_.insert(owner);
  return stepListeners_.add(std::move(fn), owner);
}

int PhysicsWorld::bodyCount() const { return world_->GetBodyCount(); }

}  // namespace engine
