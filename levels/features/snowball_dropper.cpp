#include "levels/features/snowball_dropper.h"

#include "engine/app/engine.h"
#include "engine/display/factory.h"

namespace pv::levels {

void SnowballDropper::start(double swingPeriod) {
  // The first drop is not kept: it always comes before the fire button is armed.
  site_.clock.after(kFirstDropMs, [this] { DropSnowBall(); });
  site_.clock.cancel(SnowBallTimer_);
  SnowBallTimer_ = site_.clock.every(4 * swingPeriod, kRepeats, [this](int) { DropSnowBall(); });
}

void SnowballDropper::stop() { site_.clock.cancel(SnowBallTimer_); }

bool SnowballDropper::dropping() const { return site_.engine().timers.active(SnowBallTimer_); }

void SnowballDropper::DropSnowBall() {
  engine::Engine& e = site_.engine();
  const engine::Vec2 at = dropPoint_();
  SnowBall ball;
  // always at full size: neither the level's scale nor its shrink touches a snowball
  ball.image = engine::newImage(e.assets, site_.world, "IMAGES/snowball.png", 2 * kRadius, 2 * kRadius);
  ball.image->setPosition(at.x, at.y - kDropHeight);
  ball.image->myName = "SnowBall";
  engine::BodyDef def;
  def.type = engine::BodyType::Dynamic;
  engine::FixtureDef f = engine::FixtureDef::circle(kRadius);  // the engine's own friction and bounce
  f.density = 1;
  def.fixtures.push_back(f);
  ball.body = e.physics.addBody(ball.image, def);
  const std::size_t index = snowBalls_.size();
  // a "Bounce" object: the pimlet that strikes it sounds the bounce, unless it is hidden
  routes_.add(ball.body, [this, index](const engine::ContactSide&) {
    if (!snowBalls_[index].hidden()) bounce_();
  });
  snowBalls_.push_back(std::move(ball));
}

void SnowballDropper::hideAll() {
  for (SnowBall& ball : snowBalls_) {
    ball.body->setSensor(true);
    ball.image->setAlpha(0);
  }
}

}  // namespace pv::levels
