/*
 * Runs a level's hop cycle from the armed fire button through the flight to a catch, the banana or
 * a loss. PlayBut arms the button and starts the hop count, and FireShot launches a new pimlet
 * body under a time limit. LevelContactHandler passes the pimlet's contacts to the object it met;
 * a catch by the next vossik scores the hop, moves the camera and schedules PlayBut again. The
 * steps share the current vossik, the flying pimlet and the timer handles, so a step that ends a
 * phase must also cancel its timers.
 */
#include <cmath>

#include "engine/app/engine.h"
#include "engine/display/factory.h"
#include "levels/vossik_level.h"
#include "levels/hop_score.h"

namespace pv::levels {

using engine::Easing;
using engine::TweenTo;

void VossikLevel::PlayBut() {
  fireButton_->clearListeners();
  // Added after the old listeners are cleared, so arming the button again cannot leave two
  // handlers for one touch.
  fireButton_->addTouchListener([this](const engine::TouchEvent&) {
    FireShot();
    return true;
  });
  fireArmed_ = true;
  fireButton_->prepare("Fire");
  fireButton_->play();
  hopTicks_ = 0;
  cancel(CounterTimer_);
  // The count runs from arming, not from the shot, so time spent aiming counts too: a catch 3.2
  // seconds after arming is scored with 6 ticks, if kMaxHopTicks allows that many.
  CounterTimer_ = every(500, kMaxHopTicks, [this](int) { timercount(); });
}

void VossikLevel::timercount() {
  hopTicks_ += 1;
  if (hopTicks_ >= kMaxHopTicks) cancel(CounterTimer_);
}

void VossikLevel::startDeathTimer(int repeats) {
  // Dropping the running timer first keeps a single one counting; two would use up the limit twice
  // as fast.
  cancel(DeathTimer_);
  DeathTimer_ = every(1000, repeats, [this](int) { DeathTick(); });
}

void VossikLevel::FireShot() {
  if (!fireArmed_) return;
  snowballs_->stop();
  Vossik& v = current();
  const double r = v.rotation();
  // the free-flight limit
  varCounterPimlet_ = 0;
  // DeathTick counts once a second, so a pimlet that meets nothing dies about two seconds after
  // the shot.
  DeathLimit_ = 2;
  startDeathTimer(theme_.deathTicks);
  // a spinning vossik stops at the shot and keeps the angle the pimlet leaves along
  v.body->setAngularVelocity(0);
  if (options_.sound) engine().audio.play(game_.sounds.exlodesound, 4);
  fireButton_->clearListeners();
  fireArmed_ = false;
  fireButton_->prepare("NoFire");
  fireButton_->play();
  v.sprite->prepare("empty");
  v.sprite->play();
  // the flying pimlet, 10 points above the vossik's centre whatever its aim
  removeFlyingPimlet();
  pimlet_ = newImage(world_.get(), theme_.pimletPicture, 40, 40);
  pimlet_->setScale(LevelScale_, LevelScale_);
  pimlet_->myName = "Pimlet";
  pimlet_->setPosition(v.x(), v.y() - 10);
  v.aimer->setAlpha(0);
  shakeScenery();
  // one step's push along the aim
  pimlet_->setRotation(r);
  engine::BodyDef def;
  def.type = engine::BodyType::Dynamic;
  def.bullet = true;
  def.sleepingAllowed = false;
  // The radius follows the level's scale, 15 points at 1 and 10.5 at 0.7. Mass falls with its
  // square, so launchForce_ has to suit the scale as well.
  engine::FixtureDef f = engine::FixtureDef::circle(15 * LevelScale_);
  f.density = 1;
  f.friction = 0.1;
  def.fixtures.push_back(f);
  pimletBody_ = engine().physics.addBody(pimlet_, def);
  const double rad = r * engine::kPi / 180.0;
  // Rotation 0 aims up and grows clockwise while y points down: 0 degrees gives (0, -force), 90
  // degrees gives (force, 0).
  pimletBody_->applyForce(launchForce_ * std::sin(rad), -launchForce_ * std::cos(rad));
  stopAtShot();
  // the blast, which follows its vossik from now on
  auto blast = engine::newSprite(world_.get(), blastSheet_, {{"Explode", 1, 10, 300, 1}});
  blast->setScale(LevelScale_ * 0.5, LevelScale_ * 0.5);
  blast->setPosition(v.x(), v.y());
  blast->setRotation(r);
  blast->prepare("Explode");
  blast->play();
  // The fade covers the last 30 ms of the 300 ms explosion.
  tween(blast, TweenTo{.alpha = 0.0}, 30, 270, Easing::Linear);
  blasts_[blastCount_] = blast;
  blastCount_ += 1;
  if (options_.vibe) engine().device.vibrate();
}

void VossikLevel::shakeScenery() {
  const double r0 = scenery_->rotation(), y0 = scenery_->y();
  const double steps[5][2] = {{2, 3}, {-3, -5}, {2, 5}, {-1, -3}, {0, 0}};
  // Each tween starts as the one before it ends, and its target is an offset from the pose at the
  // start, so the zero pair brings the scenery back after 250 ms.
  for (int i = 0; i < 5; ++i)
    tween(scenery_, TweenTo{.y = y0 + steps[i][1], .rotation = r0 + steps[i][0]}, 50, 50 * i, Easing::Linear);
}

void VossikLevel::DeathTick() {
  varCounterPimlet_ += 1;
  // Tests for equality, so a limit changed during the flight must stay above the present count.
  if (varCounterPimlet_ == DeathLimit_) {
    cancel(DeathTimer_);
    PimletDie();
  }
}

void VossikLevel::LevelContactHandler(const engine::CollisionEvent& e) {
  // A catch or the banana clears pimletBody_, so further contacts reported after it are ignored.
  if (e.phase != engine::ContactPhase::Began || !pimletBody_ || !e.involves(pimletBody_)) return;
  const engine::ContactSide& other = e.other(pimletBody_);
  // the object that the pimlet met answers: the next vossik catches, a balloon captures,
  // the banana ends the level, a "Bounce" log sounds
  if (other.object) contactRoutes_.deliver(other);
}

void VossikLevel::bounceSound() {
  if (!options_.sound) return;
  const int(&turns)[2] = theme_.bounceChannels;
  // Alternates between the theme's two channels, so a bounce does not take the channel the
  // previous one may still be sounding on.
  bounceChannel_ = bounceChannel_ == turns[1] ? turns[0] : turns[1];
  engine().audio.play(game_.sounds.boingsound, bounceChannel_);
}

void VossikLevel::removeFlyingPimlet() {
  // May be called with nothing in flight, as FireShot does before each launch. Both members are
  // cleared because other code tests them.
  if (pimletBody_) pimletBody_->remove();
  pimletBody_ = nullptr;
  if (pimlet_) pimlet_->removeSelf();
  pimlet_.reset();
}

void VossikLevel::catchPimlet(Vossik& n) {
  // Taken before becomeCurrent changes what current() returns; moveCamera needs the vossik being
  // left.
  Vossik& from = current();
  if (options_.sound) engine().audio.play(game_.sounds.chime, 5);
  balloons_->burstAtCatch(SwingPeriod_);
  cancel(CounterTimer_);
  removeFlyingPimlet();
  // the hop score, shown 20 points above the catching vossik
  const HopScore s = hopScore(hopTicks_, n.myTimer);
  popupIndex_ = s.popup;
  const auto& popup = popups_[popupIndex_ - 1];
  // The popup lies outside the world layer, so the layer's offset is added to turn the vossik's
  // place into a screen place.
  popup->setPosition(n.x() + world_->x(), n.y() - 20 + world_->y());
  popup->setAlpha(1);
  popup->setScale(0.4, 0.4);
  levelScore_ += s.points;
  hud_->setScore(levelScore_);
  moveCamera(from, n, popup);
  becomeCurrent(n);
  if (n.SnowBall) snowballs_->start(SwingPeriod_);
  // The pimlet is raised as the camera arrives, and the button is armed one period later: at a
  // period of 500, after 500 and 1000 ms.
  after(SwingPeriod_, [this] { RaisePimlet(); });
  after(2 * SwingPeriod_, [this] { PlayBut(); });
  cancel(DeathTimer_);
}

void VossikLevel::moveCamera(const Vossik& from, const Vossik& to, const std::shared_ptr<engine::Image>& popup) {
  // Uses the recorded start places, so a vossik's own sliding does not add up in the camera: going
  // from x 100 to x 250 moves the world by -150.
  const double dx = from.origX - to.origX;
  const double dy = from.origY - to.origY;
  // A vossik with the Lift slide may be level with the next one only for the moment, so it takes
  // the branch that also moves y.
  if (from.y() == to.y() && traitsOf(from.kind).slide != SlideMotion::Lift) {
    tween(world_, TweenTo{.x = world_->x() + dx}, SwingPeriod_);
    tween(popup, TweenTo{.x = popup->x() + dx, .y = popup->y() - 100, .xScale = 1.0, .yScale = 1.0, .alpha = 0.0},
          SwingPeriod_);
  } else {
    // The scenery moves a third as far as the world, 30 points for 90, which makes it look more
    // distant.
    tween(scenery_, TweenTo{.y = scenery_->y() + dy / 3}, SwingPeriod_);
    tween(world_, TweenTo{.x = world_->x() + dx, .y = world_->y() + dy}, SwingPeriod_);
    tween(popup,
          TweenTo{.x = popup->x() + dx, .y = popup->y() - 100 + dy, .xScale = 1.0, .yScale = 1.0, .alpha = 0.0},
          SwingPeriod_);
  }
}

void VossikLevel::reachBanana() {
  balloons_->letGo();
  // The smiling pimlet takes over place and angle here, before removeFlyingPimlet resets pimlet_.
  smilePimlet_->setPosition(pimlet_->x() + world_->x(), pimlet_->y() + world_->y());
  smilePimlet_->setRotation(pimlet_->rotation());
  smilePimlet_->toFront();
  removeFlyingPimlet();
  cancel(DeathTimer_);
  const auto& popup = popups_[0];
  const auto& banana = banana_->image();
  popup->setPosition(banana->x() + world_->x(), banana->y() - 20 + world_->y());
  popup->setAlpha(1);
  popup->setScale(0.4, 0.4);
  levelScore_ += kBananaScore;
  hud_->setScore(levelScore_);
  tween(popup, TweenTo{.y = popup->y() - 50, .xScale = 1.0, .yScale = 1.0, .alpha = 0.0}, 500);
  after(1, [this] { RotateFinalPimlet(); });
  if (options_.sound) {
    engine().audio.fadeOut(3, 500);
    engine().audio.play(game_.sounds.pimletsound, 2);
  }
}

void VossikLevel::RaisePimlet() {
  current().sprite->prepare("raise");
  current().sprite->play();
  // The "raise" sequence plays once in 200 ms, so it is over before the looping "pimlet" sequence
  // replaces it.
  after(220, [this] { BlinkPimlet(); });
}

void VossikLevel::BlinkPimlet() {
  current().sprite->prepare("pimlet");
  current().sprite->play();
}

void VossikLevel::PimletDie() {
  loss_->PimletDie(pause_->guidePair(), [this] { pause_->ToggleGuide(); });
  // An overlay that was open at the loss may still be closed; the offer must outlive that.
  if (loss_->offersGuide()) pause_->giveGuidePairAway();
}

// Runs from the timer set in reachBanana, so levelScore_ already includes the banana's points.
void VossikLevel::RotateFinalPimlet() { win_->RotateFinalPimlet(levelScore_, slot_, storedBest_); }

}  // namespace pv::levels
