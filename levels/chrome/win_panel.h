#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/store/store.h"
#include "levels/chrome/chrome_values.h"
#include "levels/chrome/end_screen_hooks.h"
#include "levels/chrome/level_options.h"
#include "levels/effects/fireworks_show.h"
#include "levels/scene_clock.h"

namespace pv::levels {

/// The win screen: a blue curtain drops, the smiling pimlet spins in, the score is stored
/// when it is a new best, progress moves on, and the stars are revealed one by one. After
/// the world's last level it shows the world-complete banner and the fireworks instead of
/// the retry and next buttons.
class WinPanel {
 public:
  WinPanel(const SceneClock& clock, engine::Group* sceneGroup, const ChromeValues& values, const LevelOptions& options,
           engine::Box& box, EndScreenSounds sounds, EndScreenHooks hooks, std::shared_ptr<engine::Image> smilePimlet,
           FireworksShow& fireworks);

  /// Shows the screen once per level visit; every call ends collision handling.
  void RotateFinalPimlet(long long levelScore, int slot, long long storedBest);
  bool shown() const { return shown_; }
  int starCount() const { return stars_; }
  void detachTaps();

  /// "Level 4 - Score: 9650"
  static std::string resultLine(int slot, long long score);

  const std::shared_ptr<engine::Rect>& curtain() const { return curtain_; }
  const std::shared_ptr<engine::Image>& menuButton() const { return menu_; }
  const std::shared_ptr<engine::Image>& retryButton() const { return retry_; }
  const std::shared_ptr<engine::Image>& nextButton() const { return next_; }

 private:
  void StartStarReveal();
  void RevealStar();

  const SceneClock& clock_;
  engine::Group* scene_;
  ChromeValues values_;
  const LevelOptions& options_;
  engine::Box& box_;
  EndScreenSounds sounds_;
  EndScreenHooks hooks_;
  std::shared_ptr<engine::Image> smile_;
  FireworksShow& fireworks_;
  bool shown_ = false;
  int stars_ = 0;
  int revealCounter_ = 1;
  std::shared_ptr<engine::Rect> curtain_;
  std::shared_ptr<engine::Image> welldone_, menu_, retry_, next_, banner_;
  std::shared_ptr<engine::Text> text_;
  std::array<std::shared_ptr<engine::Image>, 3> filled_, empty_;
};

}  // namespace pv::levels
