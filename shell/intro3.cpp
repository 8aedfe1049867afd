/*
 * Plays the third world's intro, with a sideways pan instead of a vertical one. The shared
 * timeline moves the land, banana and pimlet, while timers of this scene add the pimlet's drop,
 * its pop and the plane's flight. The plane is not among the panned layers, so its coordinates are
 * plain screen positions.
 */
#include "shell/intro3.h"

#include "engine/app/engine.h"

namespace pv {

using engine::Easing;
using engine::TweenTo;

namespace {
constexpr double kDropDelayMs = 3100, kDropMs = 500, kDrop = 480;
// The drop runs from 6500 + 3100 = 9600 to 10100, so the pop falls inside it.
constexpr double kPopAtMs = 9800;
// The plane is 200 wide: centred at -100 it ends at the left edge, and at 580 it begins at the
// right edge of the 480-wide screen.
constexpr double kPlaneStartX = -100, kPlaneEndX = 580, kPlaneMs = 4000;
constexpr int kPlaneChannel = 5, kPopChannel = 8;

IntroPlan plan() {
  IntroPlan p;
  p.pimletSheet = "IMAGES/intro2.png";
  p.bananaX = 720;
  p.bananaY = 100;
  // Negative, so the layers move left: the banana goes from 720 to 240, the middle of the screen.
  p.panDx = -Intro3::kPanLeft;
  p.panMs = 3000;
  p.panBackAtMs = 6500;
  p.endMs = Intro3::kEndMs;
  p.levelScene = "game3";
  return p;
}
}  // namespace

Intro3::Intro3(engine::Engine& engine, GameState& game) : WorldIntro(engine, game, plan()) {
  pop_ = game.sounds.popsound;
  planeSound_ = loadOwnSound("plane.mp3");

  addPicture("IMAGES/bg.jpg", 480, 320, 240, 160);
  addScenery();
  auto sideScenery = addPicture("IMAGES/bgintro3.jpg", 490, 320, 720, 160);
  addBigBanana();
  addPimlet();
  plane_ = addPicture("IMAGES/plane.png", 200, 120, kPlaneStartX, 100);
  addSkipButton();

  const std::vector<std::shared_ptr<engine::DisplayObject>> layers = {scenery(), sideScenery, bigBanana(), sparkle(),
                                                                      pimlet()};
  startSharedTimeline(layers, layers);
  // As the view pans back, the pimlet waits until it is on screen again, then drops.
  after(plan().panBackAtMs, [this] {
    tween(pimlet(), TweenTo{.y = pimlet()->y() + kDrop}, kDropMs, kDropDelayMs, Easing::InOutExpo);
  });
  after(kPopAtMs, [this] { playIfSound(pop_, kPopChannel); });
  after(kPlaneAtMs, [this] { FlyPlane(); });
}

void Intro3::FlyPlane() {
  tween(plane_, TweenTo{.x = kPlaneEndX}, kPlaneMs, 0, Easing::Linear);
  playIfSound(planeSound_, kPlaneChannel);
}

}  // namespace pv
