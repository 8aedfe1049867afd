/*
 * Builds the first world's intro on the shared pan timeline and adds a thought-bubble sequence of
 * its own. The constructor creates every picture up front, the dream ones at alpha 0, and then
 * sets timers for the bubbles, pops and chime. Those times are fixed separately, so a change to
 * one must be carried to the others.
 */
#include "shell/intro1.h"

#include "engine/app/engine.h"

namespace pv {

using engine::Easing;
using engine::TweenTo;

namespace {
constexpr double kFadeMs = 300;
// Each pop meets the start of a bubble's fade: kBubblesAtMs 8000 plus delays of 500, 700 and 900.
constexpr double kPopsAtMs[3] = {8500, 8700, 8900};
// The lightbulb starts to fade in at 8000 + 900 = 8900, so the chime comes 200 ms into its 300 ms
// fade.
constexpr double kChimeAtMs = 9100;
constexpr int kPopChannel = 5, kChimeChannel = 6;

struct Bubble {
  const char* file;
  double size, x, y;
};
constexpr Bubble kBubbles[3] = {{"IMAGES/bub1.png", 25, 160, 200},
                                {"IMAGES/bub2.png", 75, 200, 160},
                                {"IMAGES/bub3.png", 150, 300, 120}};

IntroPlan plan() {
  IntroPlan p;
  p.pimletSheet = "IMAGES/intro1.png";
  p.bananaX = 240;
  p.bananaY = -400;
  p.panDy = Intro1::kPanDown;
  p.panMs = 2000;
  p.panBackAtMs = 5500;
  p.endMs = Intro1::kEndMs;
  p.levelScene = "game1";
  return p;
}
}  // namespace

Intro1::Intro1(engine::Engine& engine, GameState& game) : WorldIntro(engine, game, plan()) {
  pop_ = game.sounds.popsound;
  chime_ = game.sounds.chime;

  addPicture("IMAGES/bg.jpg", 480, 320, 240, 160);
  addScenery();
  addBigBanana();
  addPimlet();
  for (int i = 0; i < 3; ++i) {
    const Bubble& b = kBubbles[i];
    bubbles_[i] = addPicture(b.file, b.size, b.size, b.x, b.y);
    bubbles_[i]->setAlpha(0);
  }
  const Bubble& big = kBubbles[2];
  lightbulb_ = addPicture("IMAGES/lightbulb.png", 90, 90, big.x, big.y);
  lightbulb_->setAlpha(0);
  pimletBanana_ = addPicture("IMAGES/pimletbanana.png", 80, 80, big.x, big.y);
  pimletBanana_->setAlpha(0);
  addSkipButton();

  // Both pans move the same layers; the background and the bubbles are left out and keep their
  // places.
  const std::vector<std::shared_ptr<engine::DisplayObject>> layers = {scenery(), sparkle(), bigBanana(), pimlet()};
  startSharedTimeline(layers, layers);

  after(kBubblesAtMs, [this] { ThoughtBubbles(); });
  for (double at : kPopsAtMs) after(at, [this] { playIfSound(pop_, kPopChannel); });
  after(kChimeAtMs, [this] { playIfSound(chime_, kChimeChannel); });
}

void Intro1::ThoughtBubbles() {
  pimlet()->prepare("Look");
  const TweenTo in{.alpha = 1.0}, out{.alpha = 0.0};
  tween(bubbles_[0], in, kFadeMs, 500, Easing::Linear);
  tween(bubbles_[1], in, kFadeMs, 700, Easing::Linear);
  tween(bubbles_[2], in, kFadeMs, 900, Easing::Linear);
  tween(lightbulb_, in, kFadeMs, 900, Easing::Linear);
  // Two tweens share the lightbulb's alpha: the first ends at 1200 ms, well before this one starts
  // at 2000.
  tween(lightbulb_, out, kFadeMs, 2000, Easing::Linear);
  tween(pimletBanana_, in, kFadeMs, 2300, Easing::Linear);
}

}  // namespace pv
