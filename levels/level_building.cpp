/*
 * Builds a level's objects from its layout and ties them to the level through callbacks.
 * applyLayout sets scale and shapes, places the vossiks, creates the owners of logs, balloons,
 * banana and snowballs, and then builds the single objects. The callbacks capture the level itself
 * and read its state when they run, so they see the pimlet and vossik of that moment. features_
 * holds plain pointers to objects the level owns through unique_ptr members.
 */
#include "engine/app/engine.h"
#include "engine/display/factory.h"
#include "levels/red_line.h"
#include "levels/vossik_level.h"

namespace pv::levels {

void VossikLevel::applyLayout(const LevelLayout& L) {
  // per-level values first: the shapes, the shape set and the balloons' size follow them
  LevelScale_ = L.LevelScale;
  if (L.takesSmallForm("BananaShape")) shapes_.BananaShape = DefaultShapes::smallBanana();
  if (L.takesSmallForm("ShortLogShape")) shapes_.ShortLogShape = DefaultShapes::smallShortLog();
  if (L.takesSmallForm("LongLogShape")) shapes_.LongLogShape = DefaultShapes::smallLongLog();
  if (!L.ShapeSet.empty()) {
    // Without a readable module shapeSet_ stays as it was.
    if (const ShapeModule* module = shapeModule(L.ShapeSet))
      shapeSet_ = module->physicsData(LevelScale_ * theme_.shapeSetScale);
  }
  SwingPeriod_ = L.SwingPeriod;
  nightMode_ = L.nightMode;
  // the ten vossiks
  for (int i = 0; i < kVossiks && i < static_cast<int>(L.vossiks.size()); ++i) applyVossik(vossiks_[i], L.vossiks[i]);
  // the other objects, in the layout's order
  const LevelSite site{clock_, world_.get(), theme_, options_, LevelScale_};
  logs_ = std::make_unique<LevelLogs>(site, contactRoutes_, [this] { bounceSound(); });
  LevelBalloons::Hooks carry;
  carry.pimlet = [this] { return pimlet_; };
  carry.captured = [this] {
    // Flight stops at the capture, and with it the flight limit, so the carry can't run into it;
    // popped starts the timer again.
    pimletBody_->setLinearVelocity(0, 0);
    pimletBody_->setAngularVelocity(0);
    cancel(DeathTimer_);
    snowballs_->hideAll();
  };
  carry.popped = [this] {
    // the pimlet falls from where the balloon burst, with a longer flight limit
    DeathLimit_ = 4;
    startDeathTimer(5);
    if (hint_.IsHere) tween(hint_.image, engine::TweenTo{.alpha = 0.0}, 500);
  };
  carry.carriedOff = [this] { PimletDie(); };
  carry.bubbles = [this](double x, double y, double alpha, double ms) { burstBubbles(x, y, alpha, ms); };
  balloons_ = std::make_unique<LevelBalloons>(site, contactRoutes_, game_.sounds.popsound, std::move(carry));
  banana_ = std::make_unique<LevelBanana>(site, contactRoutes_, [this] {
    // Touching the banana counts just from the last vossik; before that the contact does nothing.
    if (currentVossik_ == kVossiks) reachBanana();
  });
  snowballs_ = std::make_unique<SnowballDropper>(
      site, contactRoutes_,
      [this] {
        const Vossik& v = current();
        // The drop point follows the vossik: at x 100 with SnowBallX 40 it is 140.
        return engine::Vec2{v.x() + v.SnowBallX, v.y()};
      },
      [this] { bounceSound(); });
  // the carry comes first in the frame
  features_ = {balloons_.get(), logs_.get(), banana_.get()};
  for (std::size_t i = 0; i < L.logs.size(); ++i) logs_->build(L.logs[i], static_cast<int>(i) + 1, shapes_, shapeSet_);
  for (std::size_t i = 0; i < L.balloons.size(); ++i) balloons_->build(L.balloons[i], static_cast<int>(i) + 1);
  if (!theme_.blackHoleSound.empty()) buildBlackHoles(L.blackHoles, site);
  if (L.HintImage) buildHint(*L.HintImage);
  banana_->build(L.banana, shapes_);
}

void VossikLevel::applyVossik(Vossik& v, const VossikRecord& r) {
  v.sprite->setPosition(r.x, r.y);
  v.sprite->setRotation(r.rotation);
  v.rotateTo = r.rotateTo;
  v.vossikType = r.vossikType;
  // The cast checks nothing; for a parsed layout readVossik has already refused kinds the world
  // doesn't have.
  v.kind = static_cast<VossikKind>(r.vossikType);
  v.myTimer = r.myTimer;
  v.leftSet = r.left.has_value();
  v.left = r.left.value_or(false);
  v.Velocity = r.Velocity;
  v.myMoveMentInt = r.myMoveMentInt;
  v.SnowBall = r.SnowBall;
  v.SnowBallX = r.SnowBallX;
  // Needs kind, left and Velocity from above. Left means negative x, and driftVossik reads the
  // same flag when it turns the vossik round.
  if (traitsOf(v.kind).drifts) v.body->setLinearVelocity(v.left ? -v.Velocity : v.Velocity, 0);
}

void VossikLevel::buildBlackHoles(const std::vector<BlackHoleRecord>& records, const LevelSite& site) {
  engine::SoundHandle suck;
  // The two lists run in parallel: the sound's place in the theme is its place among the loaded
  // handles. Without a match the handle stays empty.
  for (std::size_t i = 0; i < theme_.sounds.size() && i < worldSounds_.size(); ++i)
    if (theme_.sounds[i] == theme_.blackHoleSound) suck = worldSounds_[i];
  LevelBlackHoles::Hooks hooks;
  hooks.pimlet = [this] { return pimlet_; };
  hooks.pimletBody = [this] { return pimletBody_; };
  hooks.swallowed = [this] {
    // a carried balloon bursts as at a catch, and a new flight limit starts
    if (balloons_->burstAtCatch(SwingPeriod_)) startDeathTimer(theme_.deathTicks);
    DeathLimit_ = 4;
  };
  blackHoles_ = std::make_unique<LevelBlackHoles>(site, contactRoutes_, suck, std::move(hooks));
  features_.push_back(blackHoles_.get());
  for (const BlackHoleRecord& r : records) blackHoles_->build(r);
}

void VossikLevel::buildHint(const HintImageRecord& r) {
  hint_.image = newImage(world_.get(), r.picture, 100, 100);
  hint_.image->setPosition(r.x, r.y);
  hint_.image->myName = "ExampleImg";
  hint_.IsHere = true;
}

void VossikLevel::buildCeilingBar() {
  // Needs the banana in place. Up is negative: a banana at y -1190 puts the bar at -1590.
  ceilingBar_ = addRedLine(engine().assets, engine().physics, world_.get(), banana_->image()->y() - 400);
}

}  // namespace pv::levels
