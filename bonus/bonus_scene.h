#pragma once

#include <array>
#include <memory>
#include <vector>

#include "bonus/course.h"
#include "bonus/scroll_ramp.h"
#include "bonus/steering.h"
#include "engine/scene/scene.h"
#include "levels/chrome/chrome_values.h"
#include "levels/chrome/level_exits.h"
#include "levels/chrome/level_hud.h"
#include "levels/chrome/level_options.h"
#include "levels/chrome/loss_panel.h"
#include "levels/chrome/pause_overlay.h"
#include "levels/chrome/win_panel.h"
#include "levels/world_theme.h"
#include "levels/effects/fireworks_show.h"
#include "levels/scene_clock.h"
#include "game/drifting_clouds.h"
#include "game/game_state.h"

namespace engine {
class Box;
class Body;
struct CollisionEvent;
}  // namespace engine

namespace pv::bonus {

/// "fire1", "fire2", "fire3": a rocket course of slot 6, 12 or 18. The pimlet rides its
/// rocket near the bottom of the screen; after the banner and the 3-2-1 countdown it
/// launches, and the course scrolls down toward it. Holding a half of the screen steers;
/// bananas score 250 each, a log dooms the flight, and the finish line above the last
/// banana wins. One scene for the three worlds, dressed by the world's theme.
class BonusScene : public engine::Scene {
 public:
  static constexpr double kStartMs = 6500;
  static constexpr double kLossDelayMs = 2000;
  static constexpr int kBananaScore = 250;
  static constexpr double kLogPush = 25;  // newtons, straight down, for one step

  /// A rocket pimlet at the start, before any steering.
  static constexpr double kPimletX = 240, kPimletY = 260;

  struct Banana {
    std::shared_ptr<engine::Image> image;
    engine::Body* body = nullptr;
  };
  struct Log {
    CourseLog record;
    std::shared_ptr<engine::Image> image;
    engine::Body* body = nullptr;
  };

  BonusScene(engine::Engine& engine, GameState& game, int world);
  ~BonusScene() override;

  // What a test or a tool may look at.
  int world() const { return theme_.world; }
  const levels::WorldTheme& theme() const { return theme_; }
  long long levelScore() const { return levelScore_; }
  bool launched() const { return launched_; }
  double scrollSpeed() const { return ramp_.scrollSpeed; }
  int rampFrames() const { return ramp_.rampFrames; }
  SteerState steerState() const { return steer_; }
  int lateralSpeed() const { return steering_.lateralSpeed; }
  bool logHit() const { return logHit_; }
  bool won() const { return won_; }
  bool lost() const { return lost_; }
  int countdownTicks() const { return countdownTicks_; }
  const std::shared_ptr<engine::Sprite>& firePimlet() const { return firePimlet_; }
  const std::vector<Banana>& bananas() const { return bananas_; }
  const std::vector<Log>& logs() const { return logs_; }
  const std::shared_ptr<engine::Image>& finishLine() const { return finishLine_; }
  const std::shared_ptr<engine::Image>& sceneryLayer() const { return scenery_; }
  const std::shared_ptr<engine::Image>& steerZone(bool right) const { return right ? rightZone_ : leftZone_; }
  const levels::LevelHud& hud() const { return *hud_; }
  levels::PauseOverlay& pauseOverlay() { return *pause_; }
  const levels::WinPanel& winPanel() const { return *win_; }
  const levels::LossPanel& lossPanel() const { return *loss_; }

  /// The teardown that every exit runs first: sound, steering, timers, tweens, handlers,
  /// physics.
  void cleanStage();

 private:
  // construction (bonus_scene.cpp)
  void readStoredState();
  void startMusic();
  void buildBackdrop();
  void buildFirePimlet();
  void buildCourse();
  void buildLog(const CourseLog& r);
  void buildFinishLine();
  void buildSnowfall();
  void buildChrome();
  void CountdownTick();
  void Launch();

  // play (bonus_play.cpp)
  void BonusFrame(double nowMs);
  void ambient(double nowMs);
  void scroll(double by);
  void SteerTouch(bool rightZone, const engine::TouchEvent& e);
  void attachSteering();
  void BonusContactHandler(const engine::CollisionEvent& e);
  void hitBanana(Banana& b);
  void hitLog();
  void RotateFinalPimlet();
  void PimletDie();
  void startFrame();
  void stopFrame();
  void endCollisions();

  GameState& game_;
  engine::Box& box_;
  levels::SceneClock clock_;
  const levels::WorldTheme& theme_;
  levels::ChromeValues chrome_;
  levels::LevelOptions options_;
  long long bestScore_ = 0;
  int slot_ = 6;
  engine::SoundHandle music_;

  // the scene's state
  long long levelScore_ = 0;
  bool launched_ = false;
  double launchTime_ = 0;
  ScrollRamp ramp_;
  SteerState steer_ = SteerState::None;
  Steering steering_;
  bool logHit_ = false;
  bool won_ = false;
  bool lost_ = false;
  int countdownTicks_ = 0;
  int bananaChannel_ = 4;
  int logChannel_ = 7;
  double lastFrameTime_ = 0;

  // objects
  std::shared_ptr<engine::Image> background_, scenery_;
  std::unique_ptr<DriftingClouds> clouds_;  // world 1 only
  std::shared_ptr<engine::Group> world_;
  engine::SpriteSheet rocketSheet_;
  std::shared_ptr<engine::Sprite> firePimlet_;
  engine::Body* pimletBody_ = nullptr;
  std::vector<Banana> bananas_;
  std::vector<Log> logs_;
  std::shared_ptr<engine::Image> finishLine_;
  std::vector<std::shared_ptr<engine::Image>> flakes_;
  std::shared_ptr<engine::Image> leftZone_, rightZone_;
  std::shared_ptr<engine::Image> smilePimlet_;
  std::shared_ptr<engine::Rect> bannerDim_;
  std::shared_ptr<engine::Image> banner_;
  std::array<std::shared_ptr<engine::Image>, 3> digits_;  // "3", "2", "1"

  // timers and handlers
  engine::TimerHandle StartTimer_, countdownTimer_;
  engine::ListenerHandle frameHandler_, contactHandler_;

  // chrome
  std::unique_ptr<levels::LevelHud> hud_;
  std::unique_ptr<levels::PauseOverlay> pause_;
  std::unique_ptr<levels::FireworksShow> fireworks_;
  std::unique_ptr<levels::LossPanel> loss_;
  std::unique_ptr<levels::WinPanel> win_;
  std::unique_ptr<levels::LevelExits> exits_;
};

/// The level chrome's values of a rocket course of the given world.
levels::ChromeValues bonusChrome(const levels::WorldTheme& theme);

}  // namespace pv::bonus
