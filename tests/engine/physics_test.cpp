/*
 * Runs a physics world step by step and checks how bodies, display objects and listeners stay in
 * agreement. A test gives an object a body, steps the world, then compares the object's place in
 * points with the body's, or the contacts heard with those expected. Within a step contacts are
 * delivered first and objects follow their bodies afterwards, so handlers still see the old
 * places. Handlers may remove bodies, stop the world or change gravity, and stale Body pointers
 * are used on purpose after that. Most tests share a fixture with gravity off; those that need
 * several independent runs make worlds of their own.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/display/shapes.h"

namespace {

using engine::Body;
using engine::BodyDef;
using engine::BodyType;
using engine::Circle;
using engine::CollisionEvent;
using engine::ContactPhase;
using engine::DisplayObject;
using engine::FixtureDef;
using engine::Group;
using engine::PhysicsWorld;
using engine::Rect;
using engine::Vec2;

// The length of one step in seconds. step() takes no argument, so the expected distances and
// speeds below rely on the world using this same value: 30 steps are one second.
constexpr double kDt = 1.0 / 30.0;

// A body with a single fixture; the other settings keep their defaults.
BodyDef bodyOf(BodyType type, FixtureDef fixture) {
  BodyDef def;
  def.type = type;
  def.fixtures.push_back(std::move(fixture));
  return def;
}

BodyDef ballDef(double radius) { return bodyOf(BodyType::Dynamic, FixtureDef::circle(radius)); }

// Takes the fixture by value and returns the changed copy, so it can wrap a factory call in place.
FixtureDef sensor(FixtureDef f) {
  f.isSensor = true;
  return f;
}

/// A 20 x 20 diamond around the object's centre, like a catch zone.
FixtureDef diamond() { return FixtureDef::polygon({{0, -10}, {10, 0}, {0, 10}, {-10, 0}}); }

/// What a listener saw, with the two names in alphabetical order.
struct Seen {
  ContactPhase phase;
  std::string first, second;
  // Lets whole logs be compared as vectors, order included.
  bool operator==(const Seen&) const = default;
};

// Sorts the names because tests should not depend on which body an event calls a and which b:
// "zone", "pimlet" and "pimlet", "zone" both give "pimlet", "zone".
Seen seen(ContactPhase phase, std::string a, std::string b) {
  if (b < a) std::swap(a, b);
  return {phase, a, b};
}

// Used by GoogleTest to print a readable log when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << (s.phase == ContactPhase::Began ? "began " : "ended ") << s.first << "/" << s.second;
}

// A started world without gravity, so that a body moves only by what the test itself sets in
// motion. GoogleTest builds a new fixture for each test, so no body or listener carries over.
class PhysicsWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.start();
    world.setGravity(0, 0);
  }

  /// Records every contact that the world delivers.
  void record() {
    world.addCollisionListener(
        [this](const CollisionEvent& e) { log.push_back(seen(e.phase, e.a.object->myName, e.b.object->myName)); },
        1);
  }

  /// A named object, kept alive by the test (the world does not keep objects alive).
  std::shared_ptr<DisplayObject> object(const std::string& name, double x, double y, double rotation = 0) {
    // The picture is 10 x 10 whatever the body's fixtures measure; contacts depend on the fixtures
    // in the BodyDef. The object is put in no group.
    auto o = std::make_shared<Rect>(10, 10);
    o->myName = name;
    o->setPosition(x, y);
    o->setRotation(rotation);
    kept.push_back(o);
    return o;
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }

  PhysicsWorld world;
  std::vector<Seen> log;
  // Declared last, so it is destroyed first: the fixture lets go of its objects while the world
  // still exists.
  std::vector<std::shared_ptr<DisplayObject>> kept;
};

TEST_F(PhysicsWorldTest, ABodyFallsUnderGravityAndItsObjectFollowsDownward) {
  world.setGravity(0, 5);
  auto ball = object("pimlet", 240, 20);
  Body* body = world.addBody(ball, ballDef(15));
  double lastY = ball->y();
  for (int n = 1; n <= 30; ++n) {
    world.step();
    // Checked at each step, so that a fall in the wrong direction or a stalled step is reported
    // where it happens.
    ASSERT_GT(ball->y(), lastY) << "step " << n;
    lastY = ball->y();
  }
  // The world integrates velocity first, then position: after n steps of dt the body has
  // fallen g dt^2 n (n + 1) / 2 metres.
  const double fallen = 5 * kDt * kDt * 30 * 31 / 2 * engine::kPointsPerMetre;
  // For 30 steps that is 5 x 465 / 900, about 2.58 metres, turned into points. The plain g t^2 / 2
  // would give 2.5 metres and miss the tolerance.
  EXPECT_NEAR(ball->y(), 20 + fallen, 0.01);
  EXPECT_EQ(ball->x(), 240);
  // Compared exactly: the object takes over the position that the body reports.
  EXPECT_EQ(ball->y(), body->position().y);
  EXPECT_NEAR(body->linearVelocity().y, 5 * 1.0 * engine::kPointsPerMetre, 0.01);
}

TEST_F(PhysicsWorldTest, RotationFollowsInDegreesClockwise) {
  auto wheel = object("wheel", 100, 100, 30);
  Body* body = world.addBody(wheel, ballDef(10));
  EXPECT_NEAR(body->rotation(), 30, 1e-4);
  body->setAngularVelocity(90);
  steps(30);
  // One second at 90 degrees per second, added to the 30 degrees that the body took from its
  // object.
  EXPECT_NEAR(wheel->rotation(), 120, 1e-3);
  EXPECT_NEAR(body->angularVelocity(), 90, 1e-3);
}

// A piece 60 points "above" the centre of a turned body: turning clockwise on screen must
// carry it to the right, as it does for the turned picture.
TEST_F(PhysicsWorldTest, FixturesTurnWithTheirBodyTheWayThePictureTurns) {
  struct Case {
    double rotation;
    Vec2 piece;
  };
  // The piece is where the box at (0, -60) ends up. Turned 90 degrees clockwise, with y pointing
  // down, that offset becomes (60, 0), so around (200, 200) it lies at (260, 200).
  for (const Case c : {Case{0, {200, 140}}, Case{90, {260, 200}}, Case{-90, {140, 200}}, Case{180, {200, 260}}}) {
    PhysicsWorld w;
    w.start();
    w.setGravity(0, 0);
    auto arm = object("arm", 200, 200, c.rotation);
    w.addBody(arm, bodyOf(BodyType::Static, sensor(FixtureDef::box(20, 20, {0, -60}))));
    auto hit = object("hit", c.piece.x, c.piece.y);
    // The mirror image of the piece through the arm's centre. For the quarter turns this is where
    // the box would land if it turned the wrong way: (140, 200) for 90 degrees.
    auto miss = object("miss", 400 - c.piece.x, 400 - c.piece.y);
    w.addBody(hit, ballDef(5));
    w.addBody(miss, ballDef(5));
    std::vector<std::string> names;
    w.addCollisionListener([&](const CollisionEvent& e) {
      // The arm may be on either side of the event, so the name of the other party is picked.
      names.push_back(e.a.object->myName == "arm" ? e.b.object->myName : e.a.object->myName);
    });
    w.step();
    EXPECT_EQ(names, std::vector<std::string>{"hit"}) << "rotation " << c.rotation;
  }
}

TEST_F(PhysicsWorldTest, ATurnedBoxFixtureTurnsClockwise) {
  // A bar along x turned 45 degrees clockwise runs from upper left to lower right.
  world.addBody(object("bar", 200, 200), bodyOf(BodyType::Static, sensor(FixtureDef::box(100, 4, {}, 45))));
  // (30, 30) from the centre is about 42 points along the turned bar, within its half length of
  // 50. The ball at (30, -30) lies on the opposite diagonal and would be touched instead if the
  // bar turned anticlockwise.
  world.addBody(object("hit", 230, 230), ballDef(3));
  world.addBody(object("miss", 230, 170), ballDef(3));
  record();
  world.step();
  EXPECT_EQ(log, std::vector<Seen>{seen(ContactPhase::Began, "bar", "hit")});
}

TEST_F(PhysicsWorldTest, ASensorReportsBeganThenEndedAsABallPassesThrough) {
  record();
  auto zone = object("zone", 200, 100);
  Body* zoneBody = world.addBody(zone, bodyOf(BodyType::Static, sensor(diamond())));
  auto ball = object("pimlet", 100, 100);
  Body* ballBody = world.addBody(ball, ballDef(5));
  // Ten points per step, so the ball is found inside the 20 point wide zone and cannot jump over
  // it between two steps.
  ballBody->setLinearVelocity(300, 0);

  std::vector<std::string> zoneSaw;
  // A body's own listener gets the contact from its own side: self is the zone, other is the ball.
  zoneBody->onCollision([&](const engine::LocalCollision& c) {
    EXPECT_TRUE(c.self.sensor);
    EXPECT_FALSE(c.other.sensor);
    zoneSaw.push_back(c.other.body->myName());
  });
  double objectXAtContact = 0, bodyXAtContact = 0;
  world.addCollisionListener([&](const CollisionEvent&) {
    // Zero stands for "nothing recorded yet", which works because the ball starts at x 100 and
    // moves right. Only the first contact is kept.
    if (objectXAtContact == 0) {
      objectXAtContact = ball->x();
      bodyXAtContact = ballBody->position().x;
    }
  });

  steps(40);
  const std::vector<Seen> expected{seen(ContactPhase::Began, "pimlet", "zone"),
                                   seen(ContactPhase::Ended, "pimlet", "zone")};
  EXPECT_EQ(log, expected);
  // One entry for the beginning and one for the end, as the body's listener hears both phases.
  EXPECT_EQ(zoneSaw, (std::vector<std::string>{"pimlet", "pimlet"}));
  // A sensor never pushes.
  EXPECT_NEAR(ballBody->linearVelocity().x, 300, 1e-3);
  EXPECT_NEAR(ball->x(), 100 + 300 * 40 * kDt, 0.01);
  // Contacts come before the objects follow their bodies: handlers see the object where
  // the step began.
  EXPECT_LT(objectXAtContact, bodyXAtContact);
}

TEST_F(PhysicsWorldTest, RemovingABodyInAHandlerTakesEffectBeforeTheNextStep) {
  // The ball overlaps both zones at once: two contacts in the same step.
  auto left = object("left", 95, 100);
  auto right = object("right", 105, 100);
  // The left zone spans x 90 to 100 and the right one 100 to 110, and the ball of radius 10 at x
  // 100 reaches into both.
  world.addBody(left, bodyOf(BodyType::Static, sensor(FixtureDef::box(10, 10))));
  world.addBody(right, bodyOf(BodyType::Static, sensor(FixtureDef::box(10, 10))));
  auto ball = object("pimlet", 100, 100);
  Body* ballBody = world.addBody(ball, ballDef(10));
  ballBody->setLinearVelocity(60, 0);

  int calls = 0;
  world.addCollisionListener([&](const CollisionEvent& e) {
    ++calls;
    ASSERT_TRUE(e.involves(ballBody));
    // Within the handler the body already counts as removed and reads as standing still, while the
    // pointer itself stays usable, also after the step.
    ballBody->remove();
    ballBody->remove();  // twice is harmless
    EXPECT_TRUE(ballBody->removed());
    EXPECT_EQ(ballBody->linearVelocity(), (Vec2{0, 0}));
  });
  world.step();
  EXPECT_EQ(calls, 1) << "the second contact of the removed body must be skipped";
  // The two zones are left.
  EXPECT_EQ(world.bodyCount(), 2);
  EXPECT_EQ(ball->body(), nullptr);
  EXPECT_EQ(ballBody->owner(), nullptr);

  // Taken after the step that removed the body, so that the later steps are compared with where
  // the object was left.
  const double x = ball->x();
  steps(5);
  EXPECT_EQ(ball->x(), x) << "a removed body no longer moves its object";
  EXPECT_EQ(calls, 1);
  ball->setPosition(300, 300);  // moving the object now touches no body
  EXPECT_EQ(world.bodyCount(), 2);
}

TEST_F(PhysicsWorldTest, StoppingTheWorldInsideAHandlerIsSafe) {
  auto zone = object("zone", 100, 100);
  Body* zoneBody = world.addBody(zone, bodyOf(BodyType::Static, sensor(diamond())));
  auto ball = object("pimlet", 100, 100);
  world.addBody(ball, ballDef(5));
  int calls = 0;
  zoneBody->onCollision([&](const engine::LocalCollision&) {
    ++calls;
    // Stops the world in the middle of a step, while a contact is being delivered.
    world.stop();
  });
  world.addCollisionListener([&](const CollisionEvent&) { ++calls; }, 3);
  world.step();
  // Both listeners hear the contact that was under way, although stop() drops the listeners and
  // the bodies.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(world.bodyCount(), 0);
  // Stopping also removes listeners that were added to the world under an owner.
  EXPECT_EQ(world.countListeners(3), 0);
  EXPECT_EQ(world.state(), PhysicsWorld::State::Stopped);
  EXPECT_EQ(ball->body(), nullptr);
  zoneBody->setLinearVelocity(5, 5);  // stale bodies stay harmless
  zoneBody->remove();
  world.step();
  EXPECT_EQ(calls, 2);
}

TEST_F(PhysicsWorldTest, MovingAStaticBodyThroughItsObjectReportsContactsAtItsNewPlace) {
  for (const bool ballAsleep : {false, true}) {
    SCOPED_TRACE(ballAsleep ? "ball asleep" : "ball awake");
    PhysicsWorld w;
    w.start();
    w.setGravity(0, 0);
    int began = 0;
    // Adds one for a contact that begins and nothing for one that ends.
    w.addCollisionListener([&](const CollisionEvent& e) { began += e.phase == ContactPhase::Began; });
    auto ball = object("pimlet", 300, 100);
    BodyDef def = ballDef(10);
    // The sleeping case matters because neither body moves by itself then: one is static, the
    // other asleep, and the contact must be reported all the same.
    def.awake = !ballAsleep;
    Body* ballBody = w.addBody(ball, def);
    auto wall = object("wall", 100, 100);
    Body* wallBody = w.addBody(wall, bodyOf(BodyType::Static, FixtureDef::box(20, 20)));
    w.step();
    EXPECT_EQ(began, 0);
    EXPECT_EQ(ballBody->isAwake(), !ballAsleep);

    // The wall now spans x 285 to 305 and overlaps the ball, which spans 290 to 310. Before, it
    // ended at 110, far from the ball.
    wall->setPosition(295, 100);
    EXPECT_NEAR(wallBody->position().x, 295, 1e-3) << "the body moves at once";
    w.step();
    EXPECT_EQ(began, 1);
  }
}

TEST_F(PhysicsWorldTest, AnObjectMovedFromOutsideKeepsItsExactPlace) {
  auto lift = object("lift", 0, 0);
  Body* body = world.addBody(lift, bodyOf(BodyType::Kinematic, FixtureDef::box(40, 10)));
  for (int frame = 1; frame <= 10; ++frame) {
    // Values that would not survive a round trip through the body's coarser numbers. The exact
    // comparisons below show that the object is not overwritten with the body's rounded place when
    // the body has not moved by itself.
    lift->setPosition(12.345 * frame, 78.9);
    lift->setRotation(3.3 * frame);
    world.step();
    ASSERT_EQ(lift->x(), 12.345 * frame);
    ASSERT_EQ(lift->rotation(), 3.3 * frame);
  }
  EXPECT_NEAR(body->position().x, 123.45, 1e-3);
  // With a velocity the body moves, and the object follows.
  body->setLinearVelocity(30, 0);
  world.step();
  // 30 points per second for one step of 1/30 second is one point.
  EXPECT_NEAR(lift->x(), 123.45 + 1, 1e-3);
}

TEST_F(PhysicsWorldTest, GravityCanChangeDuringPlay) {
  world.setGravity(0, 5);
  auto ball = object("pimlet", 240, 100);
  Body* body = world.addBody(ball, ballDef(15));
  steps(15);
  EXPECT_NEAR(body->linearVelocity().y, 5 * 15 * kDt * engine::kPointsPerMetre, 1e-3);
  world.setGravity(0, -5);
  EXPECT_EQ(world.gravity(), (Vec2{0, -5}));
  steps(15);
  // Fifteen steps of pull downwards and fifteen of the same pull upwards cancel out; the next step
  // makes the ball rise.
  EXPECT_NEAR(body->linearVelocity().y, 0, 1e-3);
  steps(1);
  EXPECT_LT(body->linearVelocity().y, 0);
}

TEST_F(PhysicsWorldTest, ASleepingBodyWakesWhenGravityChanges) {
  auto balloon = object("balloon", 240, 100);
  BodyDef def = ballDef(15);
  def.awake = false;
  Body* body = world.addBody(balloon, def);
  world.setGravity(0, -5);
  // Checked before any step: the change of gravity itself wakes the body. Left asleep, it would
  // hang in the air.
  EXPECT_TRUE(body->isAwake());
  steps(10);
  EXPECT_LT(balloon->y(), 100);
}

TEST_F(PhysicsWorldTest, ChangesMadeInAHandlerTakeEffectBeforeTheNextStep) {
  world.setGravity(0, 5);
  auto zone = object("zone", 240, 200);
  world.addBody(zone, bodyOf(BodyType::Static, sensor(diamond())));
  auto ball = object("pimlet", 240, 100);
  Body* body = world.addBody(ball, ballDef(5));
  bool caught = false;
  world.addCollisionListener([&](const CollisionEvent& e) {
    // Contacts that end are skipped, so that just the catch changes the world.
    if (e.phase != ContactPhase::Began) return;
    caught = true;
    world.setGravity(0, 0);
    body->setLinearVelocity(0, 0);
  });
  // Limits the wait to fewer than 200 steps, so that a contact that never comes fails the test
  // instead of hanging it.
  int guard = 0;
  while (!caught && ++guard < 200) world.step();
  ASSERT_TRUE(caught);
  // The step of the catch has already moved the ball, so its place is read afterwards. From there
  // it must not move at all.
  const double y = ball->y();
  steps(3);
  EXPECT_EQ(ball->y(), y);
}

TEST_F(PhysicsWorldTest, ABodyWhoseObjectLeftTheDisplayListIsGoneAfterTheNextStep) {
  // Four ways to leave the display list. In RemoveGrandparent the ball keeps its parent, but the
  // layer around it is cut off from the stage; in DropObject the test also gives up its own
  // pointer to the ball.
  enum class Removal { RemoveSelf, ClearParent, RemoveGrandparent, DropObject };
  for (const Removal how : {Removal::RemoveSelf, Removal::ClearParent, Removal::RemoveGrandparent, Removal::DropObject}) {
    SCOPED_TRACE(static_cast<int>(how));
    PhysicsWorld w;
    w.start();
    auto stage = std::make_shared<Group>();
    auto layer = std::make_shared<Group>();
    stage->insert(layer);
    auto ball = std::make_shared<Circle>(10);
    layer->insert(ball);
    Body* body = w.addBody(ball, ballDef(10));
    w.step();
    ASSERT_EQ(w.bodyCount(), 1);
    // Watches the object without keeping it alive, which would defeat the DropObject case.
    std::weak_ptr<DisplayObject> watch = ball;
    switch (how) {
      case Removal::RemoveSelf: ball->removeSelf(); break;
      case Removal::ClearParent: layer->clear(); break;
      case Removal::RemoveGrandparent: layer->removeSelf(); break;
      case Removal::DropObject:
        layer->clear();
        ball.reset();
        break;
    }
    EXPECT_EQ(w.bodyCount(), 1) << "removed at the next step, not before";
    w.step();
    EXPECT_EQ(w.bodyCount(), 0);
    EXPECT_TRUE(body->removed());
    // If the object outlived its body, its link to the body must have been cleared.
    if (auto obj = watch.lock()) {
      EXPECT_EQ(obj->body(), nullptr);
    }
  }
}

TEST_F(PhysicsWorldTest, TwoFreshWorldsRepeatARunBitForBit) {
  // Builds the same scene in the given world, plays 300 steps and returns the final places and
  // rotations with the number of contacts at the end. The scene mixes static, kinematic and
  // dynamic bodies, bullets, bounces and a sensor, so that a dependence on leftover state has many
  // places to show.
  auto run = [this](PhysicsWorld& w) {
    w.start();
    w.setGravity(0, 5);
    std::vector<std::shared_ptr<DisplayObject>> objects;
    auto add = [&](std::shared_ptr<DisplayObject> o, const BodyDef& def) {
      objects.push_back(o);
      return w.addBody(o, def);
    };
    add(object("ground", 240, 310), bodyOf(BodyType::Static, FixtureDef::box(480, 20)));
    auto lift = object("lift", 100, 200);
    add(lift, bodyOf(BodyType::Kinematic, FixtureDef::box(80, 10)));
    // The balls differ in size, bounce, start and rotation, and every third is a bullet. Ball 7
    // has radius 9 and bounce 0.2, and starts at (285, 69) turned by 70 degrees.
    for (int i = 0; i < 12; ++i) {
      BodyDef def = ballDef(6 + i % 4);
      def.bullet = i % 3 == 0;
      def.fixtures[0].bounce = 0.1 * (i % 5);
      add(object("ball", 40 + 35 * i, 20 + 7 * i, 10 * i), def);
    }
    BodyDef log;
    // Two convex pieces on one body: a flat bar with a stub standing on its right-hand end.
    log.fixtures = {FixtureDef::polygon({{-40, -6}, {40, -6}, {40, 6}, {-40, 6}}),
                    FixtureDef::polygon({{30, -20}, {40, -20}, {40, -6}, {30, -6}})};
    add(object("log", 300, 120, 15), log);
    Body* zone = add(object("zone", 200, 250), bodyOf(BodyType::Static, sensor(diamond())));
    int contacts = 0;
    w.addCollisionListener([&](const CollisionEvent&) { ++contacts; });
    (void)zone;
    for (int frame = 0; frame < 300; ++frame) {
      // The lift is moved through its object, which brings that path into the comparison as well.
      lift->setX(100 + frame * 0.7);
      if (frame == 150) w.setGravity(0, -2);
      w.step();
    }
    std::vector<double> state;
    for (const auto& o : objects) {
      state.push_back(o->x());
      state.push_back(o->y());
      state.push_back(o->rotation());
    }
    // Must stay the last entry: the check on a.back() below reads it as the number of contacts.
    state.push_back(contacts);
    return state;
  };
  PhysicsWorld first, second;
  const std::vector<double> a = run(first);
  const std::vector<double> b = run(second);
  // Exact on purpose. A tolerance would hide small differences that grow over a long run.
  EXPECT_EQ(a, b);
  EXPECT_GT(a.back(), 5) << "the run should have had contacts";
  // A world that was stopped starts over as a fresh one.
  first.stop();
  // run() starts the world again, and nothing of the first run may be left in it.
  EXPECT_EQ(run(first), a);
}

TEST_F(PhysicsWorldTest, CollisionFiltersDecideWhoTouches) {
  struct Case {
    const char* what;
    engine::CollisionFilter ball, ground;
    bool touches;
  };
  // A filter lists category, mask and group. 0xFFFD is every bit but 0x0002, the ball's category,
  // and 0xFFFE every bit but 0x0001, the ground's. One refusing mask is enough to prevent contact.
  // A shared group overrides the masks: 3 makes the two touch even with both masks at zero.
  const Case cases[] = {
      {"defaults", {}, {}, true},
      {"ground mask leaves out the ball's category", {0x0002, 0xFFFF, 0}, {0x0001, 0xFFFD, 0}, false},
      {"ball mask leaves out the ground's category", {0x0002, 0xFFFE, 0}, {0x0001, 0xFFFF, 0}, false},
      {"same negative group never touches", {0x0001, 0xFFFF, -1}, {0x0001, 0xFFFF, -1}, false},
      {"same positive group always touches", {0x0002, 0x0000, 3}, {0x0001, 0x0000, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsWorld w;
    w.start();
    w.setGravity(0, 5);
    int contacts = 0;
    w.addCollisionListener([&](const CollisionEvent&) { ++contacts; });
    FixtureDef groundFixture = FixtureDef::box(200, 20);
    groundFixture.filter = c.ground;
    w.addBody(object("ground", 100, 200), bodyOf(BodyType::Static, groundFixture));
    BodyDef def = ballDef(10);
    def.fixtures[0].filter = c.ball;
    auto ball = object("ball", 100, 100);
    w.addBody(ball, def);
    for (int i = 0; i < 60; ++i) w.step();
    EXPECT_EQ(contacts > 0, c.touches);
    // The ground spans y 190 to 210, so a ball that it stops stays above 200, while one that
    // passes through is well below after two seconds.
    EXPECT_EQ(ball->y() > 200, !c.touches);
  }
}

TEST_F(PhysicsWorldTest, ListenersAreCountedPerOwnerAndRemovedWithIt) {
  auto h1 = world.addCollisionListener([](const CollisionEvent&) {}, 7);
  world.addCollisionListener([](const CollisionEvent&) {}, 7);
  auto h3 = world.addCollisionListener([](const CollisionEvent&) {}, 8);
  EXPECT_EQ(world.countListeners(7), 2);
  EXPECT_EQ(world.countListeners(8), 1);
  world.removeOwner(7);
  EXPECT_EQ(world.countListeners(7), 0);
  EXPECT_EQ(world.countListeners(8), 1);
  // Removing an owner makes the handles of its listeners stale.
  EXPECT_FALSE(world.hasCollisionListener(h1));
  world.removeCollisionListener(h1);  // stale: nothing happens
  EXPECT_EQ(world.countListeners(8), 1);
  world.removeCollisionListener(h3);
  // Removing a listener through its handle also empties the handle.
  EXPECT_FALSE(h3);
  EXPECT_EQ(world.countListeners(8), 0);
  world.addCollisionListener([](const CollisionEvent&) {}, 9);
  world.stop();
  EXPECT_EQ(world.countListeners(9), 0);
}

TEST_F(PhysicsWorldTest, AForceActsForOneStepAndAnImpulseAtOnce) {
  auto ball = object("balloon", 100, 100);
  Body* body = world.addBody(ball, ballDef(10));
  const double m = body->mass();
  ASSERT_GT(m, 0);
  // Multiplied by the mass, the force gives the same acceleration whatever the ball's density and
  // size.
  body->applyForce(0, -3 * m);  // 3 m/s^2 up, for one step
  world.step();
  const double after = -3 * kDt * engine::kPointsPerMetre;
  EXPECT_NEAR(body->linearVelocity().y, after, 1e-3);
  world.step();
  // With gravity off, the unchanged speed shows that the force was not carried into a second step.
  EXPECT_NEAR(body->linearVelocity().y, after, 1e-3);
  body->applyLinearImpulse(2 * m, 0);  // 2 m/s to the right
  // Read without a step in between, as an impulse changes the speed directly.
  EXPECT_NEAR(body->linearVelocity().x, 2 * engine::kPointsPerMetre, 1e-3);
}

TEST_F(PhysicsWorldTest, APausedWorldStepsNothing) {
  world.setGravity(0, 5);
  auto ball = object("pimlet", 100, 100);
  world.addBody(ball, ballDef(10));
  world.pause();
  steps(10);
  EXPECT_EQ(ball->y(), 100);
  // Starting a paused world resumes it with its bodies and its gravity.
  world.start();
  steps(1);
  EXPECT_GT(ball->y(), 100);
}

TEST_F(PhysicsWorldTest, ContactsNameTheFixtureThatTouched) {
  world.setGravity(0, 5);
  BodyDef log;
  log.type = BodyType::Static;
  // The pieces span x 140 to 180 and 220 to 260, so the ball falling at x 240 can meet just the
  // second, which has index 1.
  log.fixtures = {FixtureDef::box(40, 10, {-40, 0}), FixtureDef::box(40, 10, {40, 0})};
  Body* logBody = world.addBody(object("log", 200, 200), log);
  EXPECT_EQ(logBody->fixtureCount(), 2);
  world.addBody(object("pimlet", 240, 150), ballDef(5));
  std::vector<int> fixtures, local;
  world.addCollisionListener(
      [&](const CollisionEvent& e) { fixtures.push_back(e.a.body == logBody ? e.a.fixture : e.b.fixture); });
  logBody->onCollision([&](const engine::LocalCollision& c) { local.push_back(c.self.fixture); });
  steps(40);
  // Needed because the count below would also agree, as zero to zero, if nothing had touched.
  ASSERT_FALSE(fixtures.empty());
  EXPECT_EQ(std::count(fixtures.begin(), fixtures.end(), 1), static_cast<long>(fixtures.size()))
      << "the ball lands (and bounces) on the right-hand piece only";
  // The body's own listener names its fixture as self, and must report the same pieces in the same
  // order as the world's listener.
  EXPECT_EQ(local, fixtures);
}

TEST_F(PhysicsWorldTest, BadShapesAreReportedAndLeftOut) {
  struct Case {
    const char* what;
    FixtureDef fixture;
  };
  std::vector<Vec2> nine;
  // Nine separate points on a circle of radius 10: the last is at 5.6 radians, short of a full
  // turn. Nothing but their number is wrong with them.
  for (int i = 0; i < 9; ++i) nine.push_back({10 * std::cos(i * 0.7), 10 * std::sin(i * 0.7)});
  const Case cases[] = {
      {"nine points", FixtureDef::polygon(nine)},
      {"two points", FixtureDef::polygon({{0, 0}, {10, 0}})},
      {"points on one line", FixtureDef::polygon({{0, 0}, {10, 0}, {20, 0}})},
      {"points on one spot", FixtureDef::polygon({{1, 1}, {1, 1}, {1.001, 1}, {1, 1.001}})},
      {"zero radius", FixtureDef::circle(0)},
      {"negative box", FixtureDef::box(-10, 10)},
      // 1e300 points is a finite double but an infinite float in metres
      {"polygon point beyond the world", FixtureDef::polygon({{0, 0}, {1e300, 0}, {0, 10}})},
      {"circle beyond the world", FixtureDef::circle(1e300)},
      {"box beyond the world", FixtureDef::box(1e300, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStderr();
    Body* body = world.addBody(object("bad", 10, 10), bodyOf(BodyType::Dynamic, c.fixture));
    const std::string err = testing::internal::GetCapturedStderr();
    // The body is still made, but without a fixture. It does not fall back on its object's box, as
    // a body defined without fixtures does.
    EXPECT_EQ(body->fixtureCount(), 0);
    EXPECT_NE(err.find("'bad', fixture 0"), std::string::npos) << err;
    // One line for each bad shape, so that a single mistake does not flood the log.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  world.step();  // the world goes on
}

TEST_F(PhysicsWorldTest, PlacesAndSpeedsBeyondTheWorldAreRefusedNotPassedOn) {
  // 1e300 points is a finite double but an infinite float in metres.
  const double far = 1e300;
  testing::internal::CaptureStderr();
  auto placed = object("placed", far, -far);
  // The body is made all the same and starts at the origin.
  Body* ball = world.addBody(placed, ballDef(5));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("'placed' is at a place that is not a number or out of the world; placed at (0, 0)"),
            std::string::npos)
      << err;
  EXPECT_EQ(ball->position(), (Vec2{0, 0}));

  testing::internal::CaptureStderr();
  placed->setPosition(far, 20);
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("'placed' moved to a place that is not a number or out of the world; not moved"),
            std::string::npos)
      << err;
  ball->setLinearVelocity(far, 0);
  ball->setAngularVelocity(far);
  ball->applyForce(far, 0);
  // The impulse itself is an ordinary one, but its point of application is out of the world, so
  // the whole call is refused.
  ball->applyLinearImpulse(1, 0, far, 0);
  steps(3);  // the world goes on, with none of them applied
  // Exactly zero: no part of a refused call may leak into the body, or later steps would spread
  // values that are not finite.
  EXPECT_EQ(ball->linearVelocity(), (Vec2{0, 0}));
  EXPECT_EQ(ball->angularVelocity(), 0);
  EXPECT_EQ(ball->position(), (Vec2{0, 0}));
}

TEST_F(PhysicsWorldTest, AConcavePolygonBecomesItsHull) {
  testing::internal::CaptureStderr();
  Body* body = world.addBody(object("dent", 10, 10),
                             bodyOf(BodyType::Dynamic, FixtureDef::polygon({{-10, -10}, {10, -10}, {0, -5}, {10, 10}, {-10, 10}})));
  const std::string err = testing::internal::GetCapturedStderr();
  // The point (0, -5) lies inside the square formed by the other four, so the hull leaves it out.
  // The shape is reported but, unlike the bad shapes above, still used.
  EXPECT_EQ(body->fixtureCount(), 1);
  EXPECT_NE(err.find("not convex"), std::string::npos) << err;
}

TEST_F(PhysicsWorldTest, WithoutFixturesABodyTakesItsObjectsBox) {
  world.setGravity(0, 5);
  world.addBody(object("ground", 100, 200), bodyOf(BodyType::Static, FixtureDef::box(200, 20)));
  auto crate = std::make_shared<Rect>(30, 30);
  crate->setPosition(100, 100);
  // An empty definition also shows the default type: the crate has to fall, so it is dynamic.
  world.addBody(crate, BodyDef{});
  steps(90);
  // The ground's centre at 200, less its half height of 10 and the crate's of 15, gives 175. The
  // tolerance leaves room for how the solver settles a resting contact.
  EXPECT_NEAR(crate->y(), 200 - 10 - 15, 1.0);
}

TEST_F(PhysicsWorldTest, ANullObjectGetsAnInertBody) {
  testing::internal::CaptureStderr();
  Body* body = world.addBody(nullptr, ballDef(5));
  const std::string err = testing::internal::GetCapturedStderr();
  // Callers get a body that they can go on using without a null check; it counts as removed from
  // the start, and the calls below do nothing.
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->removed());
  EXPECT_FALSE(err.empty());
  body->setLinearVelocity(1, 1);
  body->remove();
  EXPECT_EQ(world.bodyCount(), 0);
}

TEST_F(PhysicsWorldTest, ASecondBodyReplacesTheFirst) {
  auto ball = object("pimlet", 10, 10);
  testing::internal::CaptureStderr();
  Body* first = world.addBody(ball, ballDef(5));
  Body* second = world.addBody(ball, ballDef(8));
  // Ends the capture to keep the output quiet; the text is not checked.
  testing::internal::GetCapturedStderr();
  // The first pointer can still be asked after the replacement, and the object now points to the
  // second body.
  EXPECT_TRUE(first->removed());
  EXPECT_EQ(ball->body(), second);
  EXPECT_EQ(world.bodyCount(), 1);
}

}  // namespace
