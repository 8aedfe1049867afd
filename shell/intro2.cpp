/*
 * Plays the second world's intro: a shared pan there and back, then a lift-off of its own. Two
 * pimlets take part, one in each direction of the pan, and the rocket one must have come to rest
 * before the lift-off reads its position.
 */
#include "shell/intro2.h"

#include "engine/app/engine.h"

namespace pv {

using engine::Easing;
using engine::TweenTo;

namespace {
// Below the 320-high screen at first; the pan back lifts it by kPanDown to 760 - 480 = 280, in
// view.
constexpr double kRocketStartY = 760;
constexpr double kRiseDelayMs = 500, kRiseMs = 4000, kRise = 450;
constexpr int kRocketChannel = 5;

IntroPlan plan() {
  IntroPlan p;
  p.pimletSheet = "IMAGES/intro1.png";
  p.bananaX = 240;
  p.bananaY = -300;
  p.panDy = Intro2::kPanDown;
  p.panMs = 3000;
  p.panBackAtMs = 6500;
  p.endMs = Intro2::kEndMs;
  p.levelScene = "game2";
  return p;
}
}  // namespace

Intro2::Intro2(engine::Engine& engine, GameState& game) : WorldIntro(engine, game, plan()) {
  rocket_ = game.sounds.rocketsound;

  addPicture("IMAGES/bgintro2.jpg", 480, 320, 240, 160);
  auto upperScenery = addPicture("IMAGES/bgintro.jpg", 480, 400, 240, -300);
  addScenery();
  addBigBanana();
  addPimlet();
  auto sheet = newSpriteSheet("IMAGES/pimletfire2.png", 120, 140);
  rocketPimlet_ = engine::newSprite(group().get(), sheet, {{"Stand", 1, 1, 0, 0}, {"Fire", 2, 3, 300, 0}});
  rocketPimlet_->setScale(0.5, 0.5);
  rocketPimlet_->setPosition(240, kRocketStartY);
  rocketPimlet_->prepare("Stand");
  addSkipButton();

  // Down the sky with the pimlet that looks up; back up with the one in the rocket suit,
  // while the first stays below the screen.
  startSharedTimeline({scenery(), upperScenery, bigBanana(), sparkle(), pimlet()},
                      {scenery(), upperScenery, bigBanana(), sparkle(), rocketPimlet_});
  // The pan back ends at 6500 + 3000 = 9500, half a second before this.
  after(kLiftOffAtMs, [this] { LiftOff(); });
}

void Intro2::LiftOff() {
  rocketPimlet_->prepare("Fire");
  rocketPimlet_->play();
  // The sound and flames start at once, the climb 500 ms later. From 280 it ends at -170, above
  // the screen, at 10000 + 500 + 4000 = 14500, before kEndMs.
  tween(rocketPimlet_, TweenTo{.y = rocketPimlet_->y() - kRise}, kRiseMs, kRiseDelayMs, Easing::InOutExpo);
  playIfSound(rocket_, kRocketChannel);
}

}  // namespace pv
