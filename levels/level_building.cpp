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
  logs_ = std::make_unique<LevelLogs>(LevelSite{clock_, world_.get(), theme_, options_, LevelScale_}, contactRoutes_,
                                      [this] { bounceSound(); });
  features_.push_back(logs_.get());
  for (std::size_t i = 0; i < L.logs.size(); ++i) logs_->build(L.logs[i], static_cast<int>(i) + 1, shapes_, shapeSet_);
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
  contactRoutes_.add(b.body, [this, index](const engine::ContactSide& side) {
    if (side.object->alpha() > 0) captureByBalloon(balloons_[index - 1]);
  });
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
  contactRoutes_.add(bananaBody_, [this](const engine::ContactSide&) {
    if (currentVossik_ == kVossiks) reachBanana();
  });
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
