/*
 * Runs the pause menu as a set of pictures that exist from construction on and are merely faded in
 * and out. TogglePause switches between open, which fades them in and attaches the taps, and
 * close, which fades them out and removes the taps. Each option toggle changes the shared
 * LevelOptions, cross-fades its pair of pictures and saves the option to the box straight away.
 * Once the guide pair is given away, opening, closing and detaching all pass over it.
 */
#include "levels/chrome/pause_overlay.h"

#include "engine/display/factory.h"
#include "game/scores.h"

namespace pv::levels {

using engine::Easing;
using engine::TweenTo;

namespace {
constexpr double kButtonRowY = 95;
constexpr double kTitleY = 160;
constexpr double kToggleRowY = 225;
constexpr double kColumnX[] = {170, 240, 310};
}  // namespace

// The options and the box are references and must outlive the overlay. Every picture starts at
// alpha 0 and without a tap, so the overlay is inert until the first open.
PauseOverlay::PauseOverlay(const SceneClock& clock, engine::Group* parent, LevelOptions& options, engine::Box& box,
                           const ChromeValues& values, engine::SoundHandle levelMusic, PauseHooks hooks)
    : clock_(clock), options_(options), box_(box), values_(values), music_(levelMusic), hooks_(std::move(hooks)) {
  engine::Assets& assets = clock_.engine().assets;
  dim_ = engine::newRect(parent, 240, 160, 480, 320);
  dim_->fill = {0, 0, 0, 255};
  dim_->setAlpha(0);
  auto button = [&](const char* file, double x, double y, double w, double h) {
    auto img = engine::newImage(assets, parent, file, w, h);
    img->setPosition(x, y);
    img->setAlpha(0);
    return img;
  };
  menu_ = button("IMAGES/butmenu.png", kColumnX[0], kButtonRowY, 50, 50);
  retry_ = button("IMAGES/butretry.png", kColumnX[1], kButtonRowY, 50, 50);
  play_ = button("IMAGES/butplay.png", kColumnX[2], kButtonRowY, 50, 50);
  title_ = button("IMAGES/settings.png", 240, kTitleY, 120, 50);
  // Both pictures of a pair share one position; which one the player sees is decided by alpha
  // alone.
  auto pair = [&](const char* on, const char* off, double x) {
    OptionToggle t;
    t.on = button(on, x, kToggleRowY, 50, 50);
    t.off = button(off, x, kToggleRowY, 50, 50);
    return t;
  };
  sound_ = pair("IMAGES/butsoundon.png", "IMAGES/butsoundoff.png", kColumnX[0]);
  vibe_ = pair("IMAGES/butvibeon.png", "IMAGES/butvibeoff.png", kColumnX[1]);
  guide_ = pair("IMAGES/butguideon.png", "IMAGES/butguideoff.png", kColumnX[2]);
}

// Clearing first keeps a single listener per picture however often the overlay is opened. The
// listener captures this, so the overlay must still exist when a tap arrives.
void PauseOverlay::attach(const std::shared_ptr<engine::DisplayObject>& o, void (PauseOverlay::*fn)()) {
  o->clearListeners();
  o->addTapListener([this, fn](const engine::TapEvent&) {
    (this->*fn)();
    return true;
  });
}

void PauseOverlay::detachTaps() {
  // The off pictures are missing here because taps are attached to the on pictures only.
  for (auto* o : {menu_.get(), retry_.get(), play_.get(), sound_.on.get(), vibe_.on.get()}) o->clearListeners();
  if (!guideGivenAway_) guide_.on->clearListeners();
}

void PauseOverlay::TogglePause() {
  if (paused_)
    close();
  else
    open();
}

void PauseOverlay::open() {
  clock_.tween(dim_, TweenTo{.alpha = 0.8}, kFadeMs, 0, Easing::InOutExpo);
  for (auto& o : {menu_, retry_, play_, title_}) clock_.tween(o, TweenTo{.alpha = 1.0}, kFadeMs, 0, Easing::InOutExpo);
  // The states are read at each opening, so the toggles show the current options and not those of
  // the last opening.
  const std::pair<OptionToggle*, bool> pairs[] = {{&sound_, options_.sound}, {&vibe_, options_.vibe},
                                                  {&guide_, options_.guide}};
  for (const auto& [pair, on] : pairs) {
    if (pair == &guide_ && guideGivenAway_) continue;
    // An option that is on needs no tween for its off picture, which is already at alpha 0 from
    // construction, the last close or the last cross-fade.
    if (on) {
      clock_.tween(pair->on, TweenTo{.alpha = 1.0}, kFadeMs, 0, Easing::InOutExpo);
    } else {
      clock_.tween(pair->on, TweenTo{.alpha = OptionToggle::kOffAlpha}, kFadeMs, 0, Easing::InOutExpo);
      clock_.tween(pair->off, TweenTo{.alpha = 1.0}, kFadeMs, 0, Easing::InOutExpo);
    }
  }
  if (hooks_.worldLayer) clock_.tween(hooks_.worldLayer, TweenTo{.alpha = 0.0}, kFadeMs, 0, Easing::InOutExpo);
  if (auto fire = hooks_.fireButton) {
    clock_.tween(fire, TweenTo{.alpha = 0.0}, kFadeMs, 0, Easing::InOutExpo);
    // The shift waits for the fade to end, so the button disappears where it stands. A button at x
    // 50 would then go to 530, beyond the 480-wide screen. The lambda holds its own shared pointer
    // to the button.
    clock_.after(kFadeMs, [fire] { fire->setX(fire->x() + kFireButtonShift); });
  }

  attach(play_, &PauseOverlay::TogglePause);
  menu_->clearListeners();
  // The hook is looked up at tap time and called without a check, so goMenu has to be set; the
  // same goes for retry below.
  menu_->addTapListener([this](const engine::TapEvent&) {
    hooks_.goMenu();
    return true;
  });
  retry_->clearListeners();
  retry_->addTapListener([this](const engine::TapEvent&) {
    hooks_.retry();
    return true;
  });
  attach(sound_.on, &PauseOverlay::ToggleSound);
  attach(vibe_.on, &PauseOverlay::ToggleVibe);
  // After the guide pair is given away its tap belongs to the loss screen, and attaching here
  // would replace it.
  if (!guideGivenAway_) attach(guide_.on, &PauseOverlay::ToggleGuide);
  if (hooks_.opened) hooks_.opened();
  paused_ = true;
}

void PauseOverlay::close() {
  if (hooks_.fireButton) hooks_.fireButton->setX(hooks_.fireButton->x() - kFireButtonShift);
  clock_.tween(dim_, TweenTo{.alpha = 0.0}, kFadeMs, 0, Easing::InOutExpo);
  // Both pictures of each pair are faded, whatever the option's state, so nothing of a pair stays
  // visible.
  for (auto& o : {menu_, retry_, play_, title_, sound_.on, sound_.off, vibe_.on, vibe_.off})
    clock_.tween(o, TweenTo{.alpha = 0.0}, kFadeMs, 0, Easing::InOutExpo);
  if (!guideGivenAway_)
    for (auto& o : {guide_.on, guide_.off}) clock_.tween(o, TweenTo{.alpha = 0.0}, kFadeMs, 0, Easing::InOutExpo);
  if (hooks_.worldLayer) clock_.tween(hooks_.worldLayer, TweenTo{.alpha = 1.0}, kFadeMs, 0, Easing::InOutExpo);
  if (hooks_.fireButton) clock_.tween(hooks_.fireButton, TweenTo{.alpha = 1.0}, kFadeMs, 0, Easing::InOutExpo);
  // The taps go at once, while the pictures still need 300 ms to fade, so a tap during the fade
  // does nothing.
  detachTaps();
  if (hooks_.closed) hooks_.closed();
  paused_ = false;
}

// With nowOn true the on picture goes to 1.0 and the off picture to 0.0; with false the on picture
// only dims to kOffAlpha while the off picture rises to 1.0. It never hides the on picture, which
// carries the tap.
void PauseOverlay::crossFade(OptionToggle& pair, bool nowOn) {
  clock_.tween(pair.on, TweenTo{.alpha = nowOn ? 1.0 : OptionToggle::kOffAlpha}, OptionToggle::kFadeMs, 0,
               Easing::InOutExpo);
  clock_.tween(pair.off, TweenTo{.alpha = nowOn ? 0.0 : 1.0}, OptionToggle::kFadeMs, 0, Easing::InOutExpo);
}

void PauseOverlay::ToggleSound() {
  engine::Audio& audio = clock_.engine().audio;
  if (options_.sound) {
    audio.stop(-1);
    options_.sound = false;
  } else {
    // The music is played anew rather than resumed, with the same channel, looping, volume and
    // fade-in as startLevelMusic.
    audio.setVolume(3, values_.levelMusicVolume);
    audio.play(music_, 3, -1, 300);
    options_.sound = true;
  }
  crossFade(sound_, options_.sound);
  box_.set(scores::kSoundOn, options_.sound);
  box_.save();
}

void PauseOverlay::ToggleVibe() {
  if (options_.vibe) {
    options_.vibe = false;
  } else {
    // Vibrates once as the option is turned on, so the player feels the change; turning it off is
    // silent.
    clock_.engine().device.vibrate();
    options_.vibe = true;
  }
  crossFade(vibe_, options_.vibe);
  box_.set(scores::kVibeOn, options_.vibe);
  box_.save();
}

void PauseOverlay::ToggleGuide() {
  options_.guide = !options_.guide;
  // The hook is optional, and it gets the new value because the flag was flipped before.
  if (hooks_.showGuide) hooks_.showGuide(options_.guide);
  crossFade(guide_, options_.guide);
  box_.set(scores::kHelperOn, options_.guide);
  box_.save();
}

}  // namespace pv::levels
