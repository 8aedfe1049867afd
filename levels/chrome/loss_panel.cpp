/*
 * Plays the loss screen over the scene: it silences the music, ends collision handling, then
 * builds the curtain, pictures and buttons and leaves their movement to clock tweens. It works on
 * the caller's guide toggle as well as its own objects, and keeps a pointer to the toggle's on
 * picture, which is how offersGuide and detachTaps know that the offer was made. The options are
 * held by reference, so the values at the moment of the loss decide on sound and offer.
 */
#include "levels/chrome/loss_panel.h"

#include "engine/display/factory.h"

namespace pv::levels {

using engine::Easing;
using engine::TweenTo;

LossPanel::LossPanel(const SceneClock& clock, engine::Group* sceneGroup, const ChromeValues& values,
                     const LevelOptions& options, EndScreenSounds sounds, EndScreenHooks hooks)
    : clock_(clock), scene_(sceneGroup), values_(values), options_(options), sounds_(sounds), hooks_(std::move(hooks)) {}

void LossPanel::PimletDie(OptionToggle& guidePair, std::function<void()> toggleGuide) {
  // Later calls return before any sound, hook or picture, so a second loss in the same visit can't
  // stack another screen.
  if (shown_) return;
  engine::Engine& e = clock_.engine();
  if (options_.sound) {
    e.audio.fadeOut(3, 500);
    e.audio.play(sounds_.losesound, 2);
  }
  hooks_.endCollisions();

  // A centre of -160 with a height of 320 spans y -320 to 0, just above the screen; the tween to
  // 160 makes it cover 0 to 320.
  curtain_ = engine::newRect(scene_, 240, -160, 480, 320);
  curtain_->fill = {188, 34, 34, 255};
  clock_.tween(curtain_, TweenTo{.y = 160.0}, 2000, 0, Easing::InOutExpo);

  failed_ = engine::newImage(e.assets, scene_, "IMAGES/pimletfailed.png", 150, 70);
  failed_->setPosition(320, 95);
  cry_ = engine::newImage(e.assets, scene_, values_.cryImage, 150, 150);
  cry_->setPosition(150, 110);
  for (auto& o : {failed_, cry_}) {
    o->setAlpha(0.01);
    clock_.tween(o, TweenTo{.alpha = 1.0}, 3000, 0, Easing::InOutExpo);
  }

  auto button = [&](const char* file, double toX, std::function<void()> fn) {
    auto b = engine::newImage(e.assets, scene_, file, 50, 50);
    b->setPosition(-100, 215);
    b->addTapListener([fn](const engine::TapEvent&) {
      fn();
      return true;
    });
    clock_.tween(b, TweenTo{.x = toX}, 3000, 0, Easing::InOutExpo);
    return b;
  };
  menu_ = button("IMAGES/butmenu.png", 190, hooks_.goMenu);
  retry_ = button("IMAGES/butretry.png", 270, hooks_.goRetry);

  // The offer needs both conditions: the guide is off now, and the scene's values allow offering
  // it.
  if (!options_.guide && values_.guideOffer) {
    guideOn_ = guidePair.on;
    guidePair.on->setPosition(370, 280);
    guidePair.off->setPosition(370, 280);
    guidePair.on->setAlpha(OptionToggle::kOffAlpha);
    guidePair.off->setAlpha(0);
    // The curtain was created later than the pair, so both pictures are raised, the off picture
    // last.
    guidePair.on->toFront();
    guidePair.off->toFront();
    clock_.tween(guidePair.off, TweenTo{.alpha = 1.0}, 3000, 0, Easing::InOutExpo);
    // Any tap left from the pause overlay is dropped first, so one tap can't run two toggles.
    guidePair.on->clearListeners();
    guidePair.on->addTapListener([toggleGuide](const engine::TapEvent&) {
      toggleGuide();
      return true;
    });
    help_ = engine::newImage(e.assets, scene_, "IMAGES/help.png", 300, 40);
    help_->setPosition(185, 280);
    help_->setAlpha(0);
    clock_.tween(help_, TweenTo{.alpha = 1.0}, 3000, 0, Easing::InOutExpo);
  }
  shown_ = true;
}

void LossPanel::detachTaps() {
  // Before the screen is shown, or without an offer, some of these are null and are skipped.
  for (auto* o : {menu_.get(), retry_.get(), guideOn_.get()})
    if (o) o->clearListeners();
}

}  // namespace pv::levels
