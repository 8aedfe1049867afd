/*
 * Turns layout records and engine body definitions into plain Box2D bodies. addLayout builds a
 * BodyDef for each record and passes it to add, which converts points and degrees to metres and
 * radians, creates the body and sets it moving. The world is filled first and then advanced with
 * step. The bodies belong to world, so a pointer from add is good only as long as the struct
 * lives.
 */
#pragma once

// A Box2D world of our own with the bodies a level layout makes, stepped as the engine
// steps: what a level's frame is set beside in the benchmarks.

#include <box2d/box2d.h>

#include "engine/physics/body_def.h"
#include "engine/physics/fixture_builder.h"
#include "engine/physics/units.h"
#include "levels/default_shapes.h"
#include "levels/level_gravity.h"
#include "levels/level_layout.h"
#include "levels/shapes/shape_set.h"

namespace pvbench {

struct BareWorld {
  b2World world{b2Vec2(0, static_cast<float>(pv::levels::kLevelGravity))};

  // The type and the sleep setting come from the arguments; def goes only to buildFixtures. With
  // allowSleep false a body at rest stays awake and keeps its cost in the step.
  b2Body* add(b2BodyType type, double x, double y, double angle, const engine::BodyDef& def, double vx = 0,
              double vy = 0, double spin = 0, bool allowSleep = false) {
    b2BodyDef bd;
    bd.type = type;
    bd.position.Set(engine::toMetres(x), engine::toMetres(y));
    bd.angle = engine::toRadians(angle);
    bd.allowSleep = allowSleep;
    b2Body* b = world.CreateBody(&bd);
    engine::buildFixtures(*b, def, "bench");
    b->SetLinearVelocity(b2Vec2(engine::toMetres(vx), engine::toMetres(vy)));
    b->SetAngularVelocity(engine::toRadians(spin));
    return b;
  }

  /// The vossiks, logs, balloons, banana and ceiling bar of a layout, where it puts them.
  void addLayout(const pv::levels::LevelLayout& L, double shapeSetScale = 1) {
    pv::levels::DefaultShapes shapes;
    if (L.takesSmallForm("BananaShape")) shapes.BananaShape = pv::levels::DefaultShapes::smallBanana();
    if (L.takesSmallForm("ShortLogShape")) shapes.ShortLogShape = pv::levels::DefaultShapes::smallShortLog();
    if (L.takesSmallForm("LongLogShape")) shapes.LongLogShape = pv::levels::DefaultShapes::smallLongLog();
    pv::levels::ShapeSet set;
    // Without a named shape set, set stays empty. The two scales multiply: 0.5 and 2 give 1.
    if (!L.ShapeSet.empty()) set = pv::levels::shapeModule(L.ShapeSet)->physicsData(L.LevelScale * shapeSetScale);
    for (const auto& v : L.vossiks) {
      engine::BodyDef def;
      engine::FixtureDef f = engine::FixtureDef::polygon(shapes.CatchShape);
      f.isSensor = true;
      def.fixtures.push_back(f);
      // Only type 4 moves, and only there is left read, so such a record must have it set.
      const double vx = v.vossikType == 4 ? (*v.left ? -v.Velocity : v.Velocity) : 0;
      add(b2_kinematicBody, v.x, v.y, v.rotation, def, vx);
    }
    for (const auto& r : L.logs) {
      engine::BodyDef def;
      using pv::levels::LogShapeKind;
      switch (r.shape) {
        case LogShapeKind::ShortLog: def.fixtures.push_back(engine::FixtureDef::polygon(shapes.ShortLogShape)); break;
        case LogShapeKind::LongLog: def.fixtures.push_back(engine::FixtureDef::polygon(shapes.LongLogShape)); break;
        case LogShapeKind::Picture: def.fixtures.push_back(engine::FixtureDef::box(r.width, r.height)); break;
        case LogShapeKind::ShapeSet: def.fixtures = set.get(r.shapeSetName); break;
      }
      // Up is negative because y grows downwards: "Up" at 60 gives vy -60. Other values, such as
      // "SlideSide", leave the log without linear speed.
      const double vx = r.myMoveMent == "Left" ? -r.Velocity : r.myMoveMent == "Right" ? r.Velocity : 0;
      const double vy = r.myMoveMent == "Up" ? -r.Velocity : r.myMoveMent == "Down" ? r.Velocity : 0;
      add(r.kinematic ? b2_kinematicBody : b2_staticBody, r.x, r.y, r.rotation, def, vx, vy, r.angularVelocity);
    }
    for (const auto& b : L.balloons) {
      engine::BodyDef def;
      engine::FixtureDef f = engine::FixtureDef::circle(15 * L.LevelScale);
      f.isSensor = true;
      def.fixtures.push_back(f);
      add(b2_staticBody, b.x, b.y, 0, def);
    }
    engine::BodyDef banana;
    engine::FixtureDef bf = engine::FixtureDef::polygon(shapes.BananaShape);
    bf.isSensor = true;
    banana.fixtures.push_back(bf);
    add(b2_staticBody, L.banana.x, L.banana.y, 0, banana);
    engine::BodyDef bar;
    // Unlike the vossiks, balloons and banana, the bar is solid.
    bar.fixtures.push_back(engine::FixtureDef::box(480, 40));
    add(b2_staticBody, 240, L.banana.y - 400, 0, bar);
  }

  // Thirty steps make one simulated second, so a body at 60 points a second moves 2 points a step.
  // Velocities get 8 solver iterations, positions 3.
  void step() { world.Step(1.0f / 30.0f, 8, 3); }
};

}  // namespace pvbench
