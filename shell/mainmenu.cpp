/*
 * Runs the title screen: the constructor reads the saved options, builds all pictures, including
 * both panels parked below the screen, and starts the entry tweens, timers and frame callback.
 * Opening a panel slides the three main buttons out to the left and the panel up; closing reverses
 * it. Both panels share one count of running slides, which keeps a new toggle from starting until
 * everything is at rest. Option switches write through to the saved box at once.
 */
#include "shell/mainmenu.h"

#include "engine/app/engine.h"
#include "game/scores.h"

namespace pv {

using engine::Easing;
using engine::TweenTo;

namespace {
constexpr double kSlideMs = 1000;
// One distance serves both directions: a row parked at y 590 comes up to 590 - 480 = 110, and the
// play button at x 180 goes out to -300.
constexpr double kOffScreen = 480;

struct RowArt {
  const char* on;
  const char* off;
  const char* label;
  double parkedY;
};
// The rows must stay in the order of `order` in buildScreen, which pairs them by index.
constexpr RowArt kRowArt[] = {
    {"IMAGES/butsoundon.png", "IMAGES/butsoundoff.png", "IMAGES/soundt.png", 590},
    {"IMAGES/butvibeon.png", "IMAGES/butvibeoff.png", "IMAGES/vibe.png", 645},
    {"IMAGES/butguideon.png", "IMAGES/butguideoff.png", "IMAGES/guide.png", 700},
    {"IMAGES/buthandright.png", "IMAGES/buthandleft.png", "IMAGES/hand.png", 755},
};
}  // namespace

MainMenu::MainMenu(engine::Engine& engine, GameState& game)
    : Scene(engine), game_(game), box_(engine.store.box(scores::kBox)) {
  // Replaces whatever callback the shared game state held with one that does nothing.
  game_.unloadMe = [] {};
  // With nothing saved yet, sound, vibration and `handed_` start on and the guide starts off.
  soundOn_ = box_.getBool(scores::kSoundOn, true);
  vibeOn_ = box_.getBool(scores::kVibeOn, true);
  handed_ = box_.getBool(scores::kHanded, true);
  helperOn_ = box_.getBool(scores::kHelperOn, false);

  if (soundOn_) {
    engine.audio.setVolume(1, 1);
    // Back from the world chooser the music is still playing: it plays on.
    if (!engine.audio.isPlaying(1, now())) engine.audio.play(game_.sounds.bgmusic, 1, -1, 500);
  }
  buildScreen();
  startEntryTweens();

  PeekPimlet();
  // The first blink comes 200 ms after the lowering begins at 1800; the eased move is still slow
  // then, so the pimlet is almost fully up.
  after(2000, [this] { BlinkMenuPimlet(); });
  every(5000, 10000, [this](int) { BlinkMenuPimlet(); });
  every(4000, 10000, [this](int) { PeekPimlet(); });

  registerTaps();
  // Must be set before the first frame, as move2 subtracts it and it has no initial value.
  lastFrameMs_ = now();
  onFrame([this](double t) { move2(t); });
}

void MainMenu::buildScreen() {
  engine::Group* g = group().get();
  newImage(g, "IMAGES/bg.jpg", 480, 320)->setPosition(240, 160);
  clouds_ = std::make_unique<DriftingClouds>(engine().assets, g, 35);
  newImage(g, "IMAGES/bgnew.png", 490, 450)->setPosition(240, 100);
  newImage(g, "IMAGES/title.png", 480, 80)->setPosition(240, 40);

  auto sheet = newSpriteSheet("IMAGES/PimletMenu.png", 300, 300);
  pimletStart_ = engine::newSprite(g, sheet, {{"Pimlet", 1, 1, 0, 0}, {"PimletBlink", 2, 1, 0, 0}});
  pimletStart_->setScale(0.5, 0.5);
  pimletStart_->setPosition(320, 500);
  pimletStart_->prepare("Pimlet");

  // The main buttons start above the screen and the two corner ones transparent; startEntryTweens
  // brings them in.
  play_ = newImage(g, "IMAGES/play.png", 100, 100);
  play_->setPosition(180, -130);
  options_ = newImage(g, "IMAGES/options.png", 100, 100);
  options_->setPosition(70, -130);
  about_ = newImage(g, "IMAGES/butabout.png", 100, 100);
  about_->setPosition(140, -130);
  social_ = newImage(g, "IMAGES/facebook.png", 40, 40);
  social_->setPosition(440, 130);
  social_->setAlpha(0);
  exit_ = newImage(g, "IMAGES/exit.png", 40, 40);
  exit_->setPosition(440, 190);
  exit_->setAlpha(0);

  aboutPicture_ = newImage(g, "IMAGES/aboutbg.png", 380, 220);
  aboutPicture_->setPosition(270, 670);
  optionsBack_ = newImage(g, "IMAGES/back.png", 50, 50);
  optionsBack_->setPosition(50, 590);
  aboutBack_ = newImage(g, "IMAGES/back.png", 50, 50);
  aboutBack_->setPosition(50, 590);

  const Option order[] = {Option::Sound, Option::Vibe, Option::Guide, Option::Hand};
  for (int i = 0; i < 4; ++i) {
    Row row{order[i], {}};
    const RowArt& art = kRowArt[i];
    row.toggle.label = newImage(g, art.label, 100, 50);
    row.toggle.label->setPosition(130, art.parkedY);
    row.toggle.on = newImage(g, art.on, 50, 50);
    row.toggle.on->setPosition(210, art.parkedY);
    row.toggle.off = newImage(g, art.off, 50, 50);
    row.toggle.off->setPosition(210, art.parkedY);
    rows_.push_back(row);
  }
  for (auto& row : rows_) row.toggle.show(optionValue(row.option));
}

void MainMenu::startEntryTweens() {
  // The buttons land one after another, at 1600, 2100 and 2600 ms. These tweens change only y,
  // while the panel slides move the same buttons only in x, so a panel opened early does not upset
  // their landing.
  tween(about_, TweenTo{.y = 240.0}, 1000, 600, Easing::InOutExpo);
  tween(options_, TweenTo{.y = 150.0}, 1000, 1100, Easing::InOutExpo);
  tween(play_, TweenTo{.y = 130.0}, 1000, 1600, Easing::InOutExpo);
  tween(social_, TweenTo{.alpha = 1.0}, 1000, 2000, Easing::Linear);
  tween(exit_, TweenTo{.alpha = 1.0}, 1000, 2000, Easing::Linear);
}

void MainMenu::setTappable(const std::shared_ptr<engine::DisplayObject>& o, bool on, void (MainMenu::*fn)()) {
  // Clearing first means a repeated call replaces the listener instead of adding a second one,
  // which would run the action twice per tap.
  o->clearListeners();
  if (on)
    o->addTapListener([this, fn](const engine::TapEvent&) {
      (this->*fn)();
      return true;
    });
}

void MainMenu::registerTaps() {
  setTappable(play_, true, &MainMenu::GoPlay);
  setTappable(options_, true, &MainMenu::ToggleOptions);
  setTappable(about_, true, &MainMenu::ToggleAbout);
  setTappable(exit_, true, &MainMenu::QuitApp);
  setTappable(social_, true, &MainMenu::OpenSocialPage);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // Only the `on` picture listens, in both states; the `off` picture lies at the same spot
    // without a listener. The index is captured, so rows_ must keep its order and size.
    rows_[i].toggle.on->addTapListener([this, i](const engine::TapEvent&) {
      toggle(rows_[i]);
      return true;
    });
  }
}

// ---- the peeking, blinking pimlet and the drifting clouds ----

void MainMenu::PeekPimlet() {
  tween(pimletStart_, TweenTo{.y = 130.0}, 1500, 0, Easing::InOutExpo);
  // The rise takes 1500 ms, so the pimlet rests 300 ms at the top before it sinks back to y 500,
  // below the screen.
  after(1800, [this] { LowerMenuPimlet(); });
}

void MainMenu::LowerMenuPimlet() { tween(pimletStart_, TweenTo{.y = 500.0}, 1500, 0, Easing::InOutExpo); }

void MainMenu::BlinkMenuPimlet() {
  pimletStart_->prepare("PimletBlink");
  pimletStart_->play();
  after(300, [this] {
    pimletStart_->prepare("Pimlet");
    pimletStart_->play();
  });
}

void MainMenu::move2(double nowMs) {
  // Drift follows the time passed, not the number of frames, so the clouds keep their speed when
  // frames are slow.
  const double elapsed = nowMs - lastFrameMs_;
  lastFrameMs_ = nowMs;
  clouds_->drift(elapsed);
}

// ---- panels ----

void MainMenu::clickIfSound() {
  if (soundOn_) engine().audio.play(game_.sounds.click, 2);
}

// Moves an object by an offset from where it stands now. An axis with offset 0 is left out of the
// tween, so another tween may still run on it. Each slide counts itself in and, when it ends, out.
void MainMenu::slide(const std::shared_ptr<engine::DisplayObject>& o, double dx, double dy) {
  TweenTo to;
  if (dx != 0) to.x = o->x() + dx;
  if (dy != 0) to.y = o->y() + dy;
  ++slidesRunning_;
  tween(o, to, kSlideMs, 0, Easing::InOutExpo, [this] { --slidesRunning_; });
}

void MainMenu::ToggleOptions() {
  // Every slide is relative to where things stand: a second tap mid-slide would leave the
  // panel off its places, so it waits for the slide to end.
  if (slidesRunning_ > 0) return;
  clickIfSound();
  // One method opens and closes: the tap listener passes from the options button to the back
  // button and returns on closing.
  const bool open = !optionsOpen_;
  optionsOpen_ = open;
  setTappable(options_, !open, &MainMenu::ToggleOptions);
  setTappable(optionsBack_, open, &MainMenu::ToggleOptions);
  const double dx = open ? -kOffScreen : kOffScreen;
  const double dy = open ? -kOffScreen : kOffScreen;
  for (auto* b : {&play_, &options_, &about_}) slide(*b, dx, 0);
  slide(optionsBack_, 0, dy);
  for (auto& row : rows_) {
    slide(row.toggle.label, 0, dy);
    slide(row.toggle.on, 0, dy);
    slide(row.toggle.off, 0, dy);
  }
}

void MainMenu::ToggleAbout() {
  // The same guard as for the options, since both panels slide the same three main buttons.
  if (slidesRunning_ > 0) return;
  clickIfSound();
  const bool open = !aboutOpen_;
  aboutOpen_ = open;
  setTappable(about_, !open, &MainMenu::ToggleAbout);
  setTappable(aboutBack_, open, &MainMenu::ToggleAbout);
  const double dx = open ? -kOffScreen : kOffScreen;
  const double dy = open ? -kOffScreen : kOffScreen;
  for (auto* b : {&play_, &options_, &about_}) slide(*b, dx, 0);
  slide(aboutPicture_, 0, dy);
  slide(aboutBack_, 0, dy);
  // While the about picture is up, the social and exit buttons are out of reach.
  social_->setX(social_->x() - dx);
  // On opening dx is -480, so the button jumps from 440 to 920, right of the screen; closing puts
  // it back at once, without a slide.
  exit_->setX(exit_->x() - dx);
}

// ---- the four options ----

bool& MainMenu::optionValue(Option o) {
  // Returns a reference, so toggle can both read and change the option's member through it.
  switch (o) {
    case Option::Sound: return soundOn_;
    case Option::Vibe: return vibeOn_;
    case Option::Guide: return helperOn_;
    case Option::Hand: return handed_;
  }
  // The cases cover all four options; this only gives the function a value after the switch.
  return soundOn_;
}

void MainMenu::toggle(Row& row) {
  bool& value = optionValue(row.option);
  const bool nowOn = !value;
  tween(row.toggle.on, TweenTo{.alpha = nowOn ? 1.0 : OptionToggle::kOffAlpha}, OptionToggle::kFadeMs, 0,
        Easing::InOutExpo);
  tween(row.toggle.off, TweenTo{.alpha = nowOn ? 0.0 : 1.0}, OptionToggle::kFadeMs, 0, Easing::InOutExpo);
  // Set before the switch below, because clickIfSound reads it: turning sound on clicks, turning
  // it off is silent.
  value = nowOn;
  const char* key = row.option == Option::Sound  ? scores::kSoundOn
                    : row.option == Option::Vibe ? scores::kVibeOn
                    : row.option == Option::Guide ? scores::kHelperOn
                                                  : scores::kHanded;
  // Saved right away, so a scene opened next, such as the more page, reads the new value from the
  // box.
  box_.set(key, nowOn);
  box_.save();

  switch (row.option) {
    case Option::Sound:  // ToggleMenuSound
      if (nowOn) {
        clickIfSound();
        engine().audio.play(game_.sounds.bgmusic, 1, -1, 3000);
      } else {
        // Stops only the music's channel; clicks play on channel 2.
        engine().audio.stop(1);
      }
      break;
    case Option::Vibe:  // ToggleMenuVibe
      clickIfSound();
      if (nowOn) engine().device.vibrate();
      break;
    case Option::Guide:  // ToggleMenuGuide
    case Option::Hand:   // ToggleHand
      clickIfSound();
      break;
  }
}

// ---- exits ----

void MainMenu::leaveTo(const char* scene) {
  // The click comes first, then everything pending is cancelled before the scene change, since
  // those callbacks use this menu.
  clickIfSound();
  cancelAll();  // the peek, blink and lowering timers, the tweens and move2
  gotoScene(scene);
}

void MainMenu::GoPlay() { leaveTo("selectworld"); }
void MainMenu::GoMore() { leaveTo("more"); }

void MainMenu::OpenSocialPage() { engine().device.openUrl(game_.settings.socialPageUrl()); }

void MainMenu::OpenRating() { engine().device.openUrl(game_.settings.storeListingUrl("com.vexilor.pimletvossik")); }

void MainMenu::QuitApp() { engine().device.quit(); }

}  // namespace pv
