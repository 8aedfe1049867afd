#include <iostream>

#include "engine/app/engine.h"
#include "engine/display/factory.h"
#include "levels/vossik_level.h"

namespace pv::levels {

void VossikLevel::applyLayout(const LevelLayout& L) {
  // per-level values first: the shapes, the shape set and the balloons' size follow them
  LevelScale_ = L.LevelScale;
  if (L.takesSmallForm("BananaShape")) shapes_.BananaShape = DefaultShapes::smallBanana();
  if (L.takesSmallForm("ShortLogShape")) shapes_.ShortLogShape = DefaultShapes::smallShortLog();
  if (L.takesSmallForm("LongLogShape")) shapes_.LongLogShape = DefaultShapes::smallLongLog();
  if (!L.ShapeSet.empty()) {
    if (const ShapeModule* module = shapeModule(L.ShapeSet))
      shapeSet_ = module->physicsData(LevelScale_ * theme_.shapeSetScale);
  }
  SwingPeriod_ = L.SwingPeriod;
  nightMode_ = L.nightMode;
  // the ten vossiks
  for (int i = 0; i < kVossiks && i < static_cast<int>(L.vossiks.size()); ++i) applyVossik(vossiks_[i], L.vossiks[i]);
  // the other objects, in the layout's order
  for (std::size_t i = 0; i < L.logs.size(); ++i) buildLog(L.logs[i], static_cast<int>(i) + 1);
  for (std::size_t i = 0; i < L.balloons.size(); ++i) buildBalloon(L.balloons[i], static_cast<int>(i) + 1);
  if (L.HintImage) buildHint(*L.HintImage);
  buildBanana(L.banana);
}

void VossikLevel::applyVossik(Vossik& v, const VossikRecord& r) {
  v.sprite->setPosition(r.x, r.y);
  v.sprite->setRotation(r.rotation);
  v.rotateTo = r.rotateTo;
  v.vossikType = r.vossikType;
  v.kind = static_cast<VossikKind>(r.vossikType);
  v.myTimer = r.myTimer;
  v.leftSet = r.left.has_value();
  v.left = r.left.value_or(false);
  v.Velocity = r.Velocity;
  v.myMoveMentInt = r.myMoveMentInt;
  if (traitsOf(v.kind).drifts) v.body->setLinearVelocity(v.left ? -v.Velocity : v.Velocity, 0);
}

void VossikLevel::buildLog(const LogRecord& r, int index) {
  Log log;
  log.index = index;
  log.image = newImage(world_.get(), r.picture, r.width, r.height);
  log.image->setPosition(r.x, r.y);
  log.image->setRotation(r.rotation);
  log.image->myName = r.myName;
  log.myType = r.myType;
  log.myMoveMent = r.myMoveMent;
  log.Velocity = r.Velocity;
  log.myMoveMentInt = r.myMoveMentInt;

  engine::BodyDef def;
  def.type = r.kinematic ? engine::BodyType::Kinematic : engine::BodyType::Static;
  def.sleepingAllowed = false;
  auto material = [&r](engine::FixtureDef f) {
    f.density = r.density;
    f.friction = r.friction;
    f.bounce = r.bounce;
    return f;
  };
  switch (r.shape) {
    case LogShapeKind::ShortLog:
      def.fixtures.push_back(material(engine::FixtureDef::polygon(shapes_.ShortLogShape)));
      break;
    case LogShapeKind::LongLog:
      def.fixtures.push_back(material(engine::FixtureDef::polygon(shapes_.LongLogShape)));
      break;
    case LogShapeKind::Picture:
      def.fixtures.push_back(material(engine::FixtureDef::box(r.width, r.height)));
      break;
    case LogShapeKind::ShapeSet:
      // The set's fixtures bring their own materials.
      if (shapeSet_) def.fixtures = shapeSet_->get(r.shapeSetName);
      if (def.fixtures.empty()) {
        std::cerr << theme_.scene << ": log " << index << " has no fixtures of set \"" << r.shapeSetName
                  << "\"; it takes its picture's rectangle\n";
        def.fixtures.push_back(material(engine::FixtureDef::box(r.width, r.height)));
      }
      break;
  }
  log.body = engine().physics.addBody(log.image, def);
  // last, the start motion
  if (log.myMoveMent == "Left") log.body->setLinearVelocity(-log.Velocity, 0);
  if (log.myMoveMent == "Right") log.body->setLinearVelocity(log.Velocity, 0);
  if (log.myMoveMent == "Up") log.body->setLinearVelocity(0, -log.Velocity);
  if (log.myMoveMent == "Down") log.body->setLinearVelocity(0, log.Velocity);
  if (r.angularVelocity != 0 && r.kinematic) log.body->setAngularVelocity(r.angularVelocity);
  logs_.push_back(std::move(log));
}

void VossikLevel::buildBalloon(const BalloonRecord& r, int index) {
  Balloon b;
  b.myID = index;
  b.image = newImage(world_.get(), "IMAGES/baloon.png", 40, 40);
  b.image->setPosition(r.x, r.y);
  b.image->myName = "Baloon";
  engine::BodyDef def;
  def.type = engine::BodyType::Static;
  def.isSensor = true;
  def.sleepingAllowed = false;
  engine::FixtureDef f = engine::FixtureDef::circle(15 * LevelScale_);
  f.isSensor = true;
  def.fixtures.push_back(f);
  b.body = engine().physics.addBody(b.image, def);
  balloons_.push_back(std::move(b));
}

void VossikLevel::buildHint(const HintImageRecord& r) {
  hint_.image = newImage(world_.get(), r.picture, 100, 100);
  hint_.image->setPosition(r.x, r.y);
  hint_.image->myName = "ExampleImg";
  hint_.IsHere = true;
}

void VossikLevel::buildBanana(const BananaRecord& r) {
  banana_ = newImage(world_.get(), "IMAGES/banana.png", 50, 40);
  banana_->setPosition(r.x, r.y);
  banana_->myName = "banana";
  engine::BodyDef def;
  def.type = engine::BodyType::Static;
  def.sleepingAllowed = false;
  engine::FixtureDef f = engine::FixtureDef::polygon(shapes_.BananaShape);
  f.density = 1;
  def.fixtures.push_back(f);
  bananaBody_ = engine().physics.addBody(banana_, def);
}

void VossikLevel::buildCeilingBar() {
  ceilingBar_ = newImage(world_.get(), "IMAGES/redline.png", 480, 40);
  ceilingBar_->setPosition(240, banana_->y() - 400);
  ceilingBar_->setAlpha(0.01);
  ceilingBar_->myName = "redline";
  engine::BodyDef def;
  def.type = engine::BodyType::Static;
  engine::FixtureDef f = engine::FixtureDef::box(480, 40);
  f.density = 1;
  f.friction = 1;
  f.bounce = 1;
  def.fixtures.push_back(f);
  engine().physics.addBody(ceilingBar_, def);
}

}  // namespace pv::levels
