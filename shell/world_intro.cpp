/*
 * Runs the part of an intro that the worlds share, driven by an IntroPlan. The constructor loads
 * the sounds; the derived intro then adds its layers and calls startSharedTimeline, which
 * schedules the look steps, both pans, the choir and the end. That call needs the pimlet to exist,
 * and leaving needs the skip button. Both ways out cancel the timers, stop the sound, free the
 * intro's sounds and change scene, and `leaving_` lets only the first of them through.
 */
#include "shell/world_intro.h"

#include "engine/app/engine.h"
#include "game/scores.h"

namespace pv {

using engine::Easing;
using engine::TweenTo;

namespace {
// Sheets are drawn at half size: a 300 x 200 sparkle frame covers 150 x 100 around the 100 x 70
// banana.
constexpr double kSheetScale = 0.5;
}

WorldIntro::WorldIntro(engine::Engine& engine, GameState& game, IntroPlan plan)
    : Scene(engine), game_(game), plan_(std::move(plan)) {
  game_.unloadMe = [] {};
  soundOn_ = engine.store.box(scores::kBox).getBool(scores::kSoundOn, true);
  music_ = engine.audio.loadStream("intromusic.mp3");
  blink_ = loadOwnSound("blink.mp3");
  choir_ = loadOwnSound("choir.mp3");
}

// Recording the handle here is what gets it unloaded in releaseOwnSounds; `music_` is not in the
// list and is freed by name.
engine::SoundHandle WorldIntro::loadOwnSound(const std::string& file) {
  engine::SoundHandle h = engine().audio.loadSound(file);
  ownSounds_.push_back(h);
  return h;
}

void WorldIntro::playIfSound(engine::SoundHandle sound, int channel) {
  if (soundOn_) engine().audio.play(sound, channel);
}

// ---- building ----

std::shared_ptr<engine::Image> WorldIntro::addPicture(const std::string& file, double w, double h, double x,
                                                      double y) {
  auto image = newImage(group().get(), file, w, h);
  image->setPosition(x, y);
  return image;
}

void WorldIntro::addScenery() { scenery_ = addPicture("IMAGES/bgnew.png", 490, 450, 240, 100); }

void WorldIntro::addBigBanana() {
  auto sheet = newSpriteSheet("IMAGES/sparkle5.png", 300, 200);
  sparkle_ = engine::newSprite(group().get(), sheet, {{"Spark", 1, 4, 200, 0}});
  sparkle_->setScale(kSheetScale, kSheetScale);
  sparkle_->setPosition(plan_.bananaX, plan_.bananaY);
  sparkle_->prepare("Spark");
  sparkle_->play();
  bigBanana_ = addPicture("IMAGES/bigbanana.png", 100, 70, plan_.bananaX, plan_.bananaY);
}

void WorldIntro::addPimlet() {
  auto sheet = newSpriteSheet(plan_.pimletSheet, 300, 300);
  pimlet_ = engine::newSprite(group().get(), sheet, {{"Look", 1, 1, 0, 0}, {"Blink", 2, 1, 0, 0}, {"LookUp", 3, 1, 0, 0}});
  pimlet_->setScale(kSheetScale, kSheetScale);
  pimlet_->setPosition(kPimletX, kPimletStartY);
  pimlet_->prepare("Look");
}

void WorldIntro::addSkipButton() {
  skip_ = addPicture("IMAGES/butskip.png", 50, 50, 440, 280);
  skip_->addTapListener([this](const engine::TapEvent&) {
    GoGame();
    return true;
  });
}

// ---- the shared timeline ----

void WorldIntro::startSharedTimeline(std::vector<std::shared_ptr<engine::DisplayObject>> firstPan,
                                     std::vector<std::shared_ptr<engine::DisplayObject>> panBack) {
  if (soundOn_) {
    engine().audio.setVolume(kMusicChannel, kMusicVolume);
    engine().audio.play(music_, kMusicChannel, -1, kMusicFadeInMs);
  }
  tween(pimlet_, TweenTo{.y = kPimletRestY}, kPimletRiseMs, kPimletRiseDelayMs, Easing::Linear);
  // The four timers run the same function, and its counter picks the step: blink at 1000, look at
  // 1200, blink at 2000, look up at 2150.
  for (double at : kLookStepsMs) after(at, [this] { IntroLookStep(); });
  after(kFirstPanAtMs, [this, layers = std::move(firstPan)] { IntroPan(layers); });
  after(plan_.panBackAtMs, [this, layers = std::move(panBack)] { IntroPan(layers); });
  after(kChoirAtMs, [this] { playIfSound(choir_, kChoirChannel); });
  after(plan_.endMs, [this] { GoGame2(); });
}

void WorldIntro::IntroLookStep() {
  ++lookStep_;
  switch (lookStep_) {
    case 1:
    case 3:
      pimlet_->prepare("Blink");
      playIfSound(blink_, kBlinkChannel);
      break;
    case 2: pimlet_->prepare("Look"); break;
    case 4: pimlet_->prepare("LookUp"); break;
    default: break;
  }
}

void WorldIntro::IntroPan(const std::vector<std::shared_ptr<engine::DisplayObject>>& layers) {
  // Out to the banana, then back by the same distance, each from where the layers stand.
  const double sign = panned_ ? -1 : 1;
  // Targets are taken from where the layers stand, so the first pan must be over before the second
  // starts. With the plan's defaults it ends at 2500 + 2000 = 4500, ahead of the pan back at 5500.
  panned_ = !panned_;
  for (const auto& layer : layers) {
    TweenTo to;
    // An axis with no pan stays unset, so the tween is given no target for it.
    if (plan_.panDx != 0) to.x = layer->x() + sign * plan_.panDx;
    if (plan_.panDy != 0) to.y = layer->y() + sign * plan_.panDy;
    tween(layer, to, plan_.panMs, 0, Easing::InOutExpo);
  }
}

// ---- the way out ----

void WorldIntro::GoGame() {
  // A second pass would unload the same sounds again.
  if (leaving_) return;
  cancelAll();
  engine().audio.stop(-1);
  releaseOwnSounds();
  // Played after stop(-1), which would silence it. The click belongs to the shared sounds, so
  // releasing the intro's own leaves it usable.
  playIfSound(game_.sounds.click, kClickChannel);
  leave();
}

void WorldIntro::GoGame2() {
  if (leaving_) return;
  cancelAll();
  engine().audio.stop(-1);
  releaseOwnSounds();
  leave();
}

void WorldIntro::releaseOwnSounds() {
  // Callers stop all channels first, so nothing is still playing from these handles.
  engine().audio.unload(music_);
  for (auto& sound : ownSounds_) engine().audio.unload(sound);
  ownSounds_.clear();
}

void WorldIntro::leave() {
  leaving_ = true;
  // Nothing of the intro may be tapped again while the fade runs.
  skip_->clearListeners();
  gotoScene(plan_.levelScene);
}

}  // namespace pv
