/*
 * Takes a pimlet through a pair of holes in two stages. The entry's contact leads to `swallow`,
 * which halts the pimlet, turns gravity off and shrinks it away; a timer then runs
 * `BlackHolePimlet`, which moves it to the exit, grows it back and restores gravity. `inside_` is
 * true between the two and blocks a second swallow. Entry and exit are matched by `myID`, so an
 * entry needs an exit with the same number.
 */
#include "levels/features/level_black_holes.h"

#include "engine/app/engine.h"
#include "engine/display/factory.h"
#include "levels/level_gravity.h"

namespace pv::levels {

namespace {
constexpr int kSuckChannel = 10;
constexpr double kScreenWidth = 480, kScreenHeight = 320;
}  // namespace

void LevelBlackHoles::build(const BlackHoleRecord& r) {
  engine::Engine& e = site_.engine();
  BlackHole h;
  h.myName = r.myName;
  h.myID = r.myID;
  h.image = engine::newImage(e.assets, site_.world, "IMAGES/blackhole.png", 80, 80);
  h.image->setPosition(r.x, r.y);
  h.image->myName = r.myName;
  engine::BodyDef def;
  def.type = engine::BodyType::Kinematic;
  def.isSensor = true;
  def.sleepingAllowed = false;
  // the trigger keeps its size at every scale: the shrink scales the picture only
  engine::FixtureDef f = engine::FixtureDef::circle(kTriggerRadius);
  f.density = 1;
  f.friction = 0.2;
  f.bounce = 0.5;
  f.isSensor = true;
  def.fixtures.push_back(f);
  h.body = e.physics.addBody(h.image, def);
  h.body->setAngularVelocity(kTurn);
  // The slot this hole is about to take. The handler keeps the number because a reference would
  // dangle once the vector grows.
  const std::size_t index = holes_.size();
  // an exit never acts, and a hole has no bounce
  if (h.entry()) {
    routes_.add(h.body, [this, index](const engine::ContactSide&) {
      if (takes(holes_[index])) swallow(holes_[index]);
    });
  } else {
    // The empty handler still makes `deliver` return true, so the contact counts as answered.
    routes_.add(h.body, [](const engine::ContactSide&) {});
  }
  holes_.push_back(std::move(h));
}

void LevelBlackHoles::shrink(const ShrinkStep& step) {
  for (BlackHole& h : holes_) step(h.image, site_.levelScale);
}

// Positions are tested after adding the layer's offset: a hole at y -250 in a layer at 300 is at
// 50 on screen and can take. The edges themselves, such as x = 480, do not count.
bool LevelBlackHoles::takes(const BlackHole& entry) const {
  const double x = entry.image->x() + site_.world->x();
  const double y = entry.image->y() + site_.world->y();
  if (inside_) return false;
  return x > 0 && x < kScreenWidth && y > 0 && y < kScreenHeight && entry.image->alpha() != 0;
}

void LevelBlackHoles::swallow(const BlackHole& entry) {
  const std::shared_ptr<engine::Image> pimlet = hooks_.pimlet();
  engine::Body* body = hooks_.pimletBody();
  // Leaves before `inside_` is set, as no timer would be started to clear it.
  if (!pimlet || !body) return;
  engine::Engine& e = site_.engine();
  // a carried pimlet's balloon bursts first; the flight limit becomes the longer one
  hooks_.swallowed();
  inside_ = true;
  if (site_.options.sound) e.audio.play(suck_, kSuckChannel);
  // Must follow `swallowed`: a balloon bursting there sets the level's gravity again.
  e.physics.setGravity(0, 0);
  body->setAngularVelocity(0);
  body->setLinearVelocity(0, 0);
  // The tween lasts 300 ms and the exit comes at 400, so the pimlet has vanished before it is
  // moved. A rotation of 30 goes to -570, and the exit's turn brings it back to 30.
  site_.clock.tween(pimlet,
                    engine::TweenTo{.x = entry.image->x(), .y = entry.image->y(),
                                    .rotation = pimlet->rotation() - kSpin, .xScale = 0.1, .yScale = 0.1,
                                    .alpha = 0.0},
                    kSwallowMs);
  const int pair = entry.myID;
  std::weak_ptr<engine::Image> weak = pimlet;
  site_.clock.after(kExitMs, [this, pair, weak] { BlackHolePimlet(pair, weak); });
}

void LevelBlackHoles::BlackHolePimlet(int pair, const std::weak_ptr<engine::Image>& weak) {
  // Cleared before the early return, or a lost flight would leave the holes closed to the next
  // pimlet.
  inside_ = false;
  const std::shared_ptr<engine::Image> pimlet = weak.lock();
  // the flight may have ended meanwhile (the level was lost): nothing comes out
  if (!pimlet || pimlet != hooks_.pimlet()) return;
  engine::Engine& e = site_.engine();
  for (BlackHole& exit : holes_) {
    if (exit.myID != pair || exit.entry()) continue;
    pimlet->setPosition(exit.image->x(), exit.image->y());
    if (engine::Body* body = hooks_.pimletBody()) body->setLinearVelocity(0, 0);
    site_.clock.tween(pimlet,
                      engine::TweenTo{.rotation = pimlet->rotation() + kSpin, .xScale = site_.levelScale,
                                      .yScale = site_.levelScale, .alpha = 1.0},
                      kSwallowMs);
    e.physics.setGravity(0, kLevelGravity);
    // Fading to alpha 0 is also what spends the pair, since `takes` refuses an entry at 0.
    for (BlackHole& h : holes_)
      if (h.myID == pair) site_.clock.tween(h.image, engine::TweenTo{.alpha = 0.0}, kFadeMs);
  }
}

}  // namespace pv::levels
