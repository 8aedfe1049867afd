#pragma once

#include <functional>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/store/store.h"
#include "levels/chrome/chrome_values.h"
#include "levels/chrome/level_options.h"
#include "levels/scene_clock.h"
#include "game/option_toggle.h"

namespace pv::levels {

/// What the pause overlay acts on outside itself.
struct PauseHooks {
  std::function<void()> goMenu;   // PauseGoMenu
  std::function<void()> retry;    // PauseRetry
  /// Shows or hides the Aimer of the current vossik at once.
  std::function<void(bool on)> showGuide;
  /// Faded out while paused, when given.
  std::shared_ptr<engine::DisplayObject> worldLayer;
  /// Faded out and moved off the screen while paused, when given.
  std::shared_ptr<engine::DisplayObject> fireButton;
  /// Run when the overlay has opened and when it has closed, when given.
  std::function<void()> opened, closed;
};

/// The pause overlay: a dim screen with the menu, retry and play buttons, the settings
/// title and the sound, vibration and guide toggles. Pausing hides the play and stops
/// nothing: physics, timers, handlers and music run on underneath.
class PauseOverlay {
 public:
  static constexpr double kFadeMs = 300;
  static constexpr double kFireButtonShift = 480;

  PauseOverlay(const SceneClock& clock, engine::Group* parent, LevelOptions& options, engine::Box& box,
               const ChromeValues& values, engine::SoundHandle levelMusic, PauseHooks hooks);

  void TogglePause();
  void ToggleSound();
  void ToggleVibe();
  void ToggleGuide();

  bool paused() const { return paused_; }
  /// The guide pair, which the loss screen moves to its GuideOffer.
  OptionToggle& guidePair() { return guide_; }
  /// The loss screen's GuideOffer now holds the guide pair: from here on the overlay leaves
  /// it alone, so closing the overlay neither hides it nor takes its tap away.
  void giveGuidePairAway() { guideGivenAway_ = true; }
  /// Removes every tap the overlay attached (not the GuideOffer's: the loss screen owns it).
  void detachTaps();

  const std::shared_ptr<engine::Rect>& dim() const { return dim_; }
  const std::shared_ptr<engine::Image>& menuButton() const { return menu_; }
  const std::shared_ptr<engine::Image>& retryButton() const { return retry_; }
  const std::shared_ptr<engine::Image>& playButton() const { return play_; }
  const OptionToggle& soundPair() const { return sound_; }
  const OptionToggle& vibePair() const { return vibe_; }

 private:
  void open();
  void close();
  void crossFade(OptionToggle& pair, bool nowOn);
  void attach(const std::shared_ptr<engine::DisplayObject>& o, void (PauseOverlay::*fn)());

  const SceneClock& clock_;
  LevelOptions& options_;
  engine::Box& box_;
  ChromeValues values_;
  engine::SoundHandle music_;
  PauseHooks hooks_;
  bool paused_ = false;
  bool guideGivenAway_ = false;
  std::shared_ptr<engine::Rect> dim_;
  std::shared_ptr<engine::Image> menu_, retry_, play_, title_;
  OptionToggle sound_, vibe_, guide_;
};

}  // namespace pv::levels
