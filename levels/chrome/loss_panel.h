#pragma once

#include <functional>
#include <memory>

#include "levels/chrome/chrome_values.h"
#include "levels/chrome/end_screen_hooks.h"
#include "levels/chrome/level_options.h"
#include "levels/scene_clock.h"
#include "game/option_toggle.h"

namespace pv::levels {

/// The loss screen: a red curtain drops, the crying pimlet and "Level failed" fade in, the
/// menu and retry buttons slide in, and a player without the aiming guide is offered it.
class LossPanel {
 public:
  LossPanel(const SceneClock& clock, engine::Group* sceneGroup, const ChromeValues& values,
            const LevelOptions& options, EndScreenSounds sounds, EndScreenHooks hooks);

  /// Shows the screen once per level visit. `guidePair` is the pause overlay's guide
  /// toggle, moved to the GuideOffer when the guide is off; `toggleGuide` is its tap.
  void PimletDie(OptionToggle& guidePair, std::function<void()> toggleGuide);
  bool shown() const { return shown_; }
  /// True once the screen has taken the guide pair for its GuideOffer.
  bool offersGuide() const { return guideOn_ != nullptr; }
  void detachTaps();

  const std::shared_ptr<engine::Rect>& curtain() const { return curtain_; }
  const std::shared_ptr<engine::Image>& menuButton() const { return menu_; }
  const std::shared_ptr<engine::Image>& retryButton() const { return retry_; }
  const std::shared_ptr<engine::Image>& helpPicture() const { return help_; }

 private:
  const SceneClock& clock_;
  engine::Group* scene_;
  ChromeValues values_;
  const LevelOptions& options_;
  EndScreenSounds sounds_;
  EndScreenHooks hooks_;
  bool shown_ = false;
  std::shared_ptr<engine::Rect> curtain_;
  std::shared_ptr<engine::Image> failed_, cry_, menu_, retry_, help_;
  std::shared_ptr<engine::Image> guideOn_;
};

}  // namespace pv::levels
