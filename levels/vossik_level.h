#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "levels/chrome/chrome_values.h"
#include "levels/chrome/level_exits.h"
#include "levels/chrome/level_hud.h"
#include "levels/chrome/level_options.h"
#include "levels/chrome/loss_panel.h"
#include "levels/chrome/pause_overlay.h"
#include "levels/chrome/win_panel.h"
#include "levels/default_shapes.h"
#include "levels/features/level_feature.h"
#include "levels/features/level_balloons.h"
#include "levels/features/level_banana.h"
#include "levels/features/level_black_holes.h"
#include "levels/features/level_logs.h"
#include "levels/features/snowball_dropper.h"
#include "levels/features/snowfall.h"
#include "levels/world_theme.h"
#include "levels/effects/fireworks_show.h"
#include "levels/level_gravity.h"
#include "levels/level_layout.h"
#include "levels/level_objects.h"
#include "levels/scene_clock.h"
#include "levels/shapes/shape_set.h"
#include "game/drifting_clouds.h"
#include "game/game_state.h"

namespace engine {
class Box;
struct CollisionEvent;
}  // namespace engine

namespace pv::levels {

/// "game1", "game2", "game3": one vossik level of a world, built from the layout of the
/// current slot and played by the world's theme and rules. The pimlet is shot from vossik
/// to vossik up to the banana; the fire button, the hop score, the balloons, the logs and
/// the camera are all here, with the level chrome around them.
class VossikLevel : public engine::Scene {
 public:
  static constexpr int kVossiks = 10;

  VossikLevel(engine::Engine& engine, GameState& game, const WorldTheme& theme);
  /// Builds the scene from a given layout instead of the slot's (the benchmark, tools).
  VossikLevel(engine::Engine& engine, GameState& game, const WorldTheme& theme, LevelLayout layout);
  ~VossikLevel() override;

  // What a test or a tool may look at.
  const WorldTheme& theme() const { return theme_; }
  double LevelScale() const { return LevelScale_; }
  double SwingPeriod() const { return SwingPeriod_; }
  bool nightMode() const { return nightMode_; }
  int currentVossik() const { return currentVossik_; }
  int nextVossik() const { return nextVossik_; }
  int aimPhase() const { return aimPhase_; }
  double launchForce() const { return launchForce_; }
  long long levelScore() const { return levelScore_; }
  int hopTicks() const { return hopTicks_; }
  int DeathLimit() const { return DeathLimit_; }
  int varCounterPimlet() const { return varCounterPimlet_; }
  bool carryingBalloon() const { return balloons_->carrying(); }
  int carriedBalloon() const { return balloons_->carried(); }
  int bounceChannel() const { return bounceChannel_; }
  bool fireArmed() const;
  const Vossik& vossik(int i) const { return vossiks_[i - 1]; }
  const std::vector<Log>& logs() const { return logs_->all(); }
  const std::vector<Balloon>& balloons() const { return balloons_->all(); }
  const HintImage& hint() const { return hint_; }
  /// The level's black holes in pair order (none outside world 2).
  const std::vector<BlackHole>& blackHoles() const {
    static const std::vector<BlackHole> none;
    return blackHoles_ ? blackHoles_->all() : none;
  }
  const std::shared_ptr<engine::Image>& banana() const { return banana_->image(); }
  const std::shared_ptr<engine::Image>& ceilingBar() const { return ceilingBar_; }
  const std::shared_ptr<engine::Image>& pimlet() const { return pimlet_; }
  engine::Body* pimletBody() const { return pimletBody_; }
  const std::shared_ptr<engine::Group>& worldLayer() const { return world_; }
  const std::shared_ptr<engine::Image>& sceneryLayer() const { return scenery_; }
  const std::shared_ptr<engine::Sprite>& fireButton() const { return fireButton_; }
  const std::shared_ptr<engine::Image>& smilePimlet() const { return smilePimlet_; }
  const std::shared_ptr<engine::Image>& scorePopup(int i) const { return popups_[i - 1]; }
  const std::shared_ptr<engine::Image>& cloud(int i) const {
    static const std::shared_ptr<engine::Image> none;
    return clouds_ ? clouds_->cloud(i) : none;
  }
  std::shared_ptr<engine::Sprite> shotBlast(int k) const;
  const LevelHud& hud() const { return *hud_; }
  PauseOverlay& pauseOverlay() { return *pause_; }
  const LossPanel& lossPanel() const { return *loss_; }
  const WinPanel& winPanel() const { return *win_; }
  FireworksShow& fireworks() { return *fireworks_; }
  const LevelOptions& options() const { return options_; }
  bool collisionsHandled() const;
  /// World 3's snow (null in a world without) and snowballs.
  const Snowfall* snowfall() const { return snowfall_.get(); }
  const SnowballDropper& snowballs() const { return *snowballs_; }

  /// The teardown that every exit runs first: sound, timers, tweens, handlers, physics.
  void cleanStage();
  /// The 40 PopBubbles of a burst balloon at a world point (also for tools and benchmarks).
  void burstBubbles(double x, double y, double alpha, double ms);

 private:
  // construction (game1.cpp)
  void build(std::optional<LevelLayout> given);
  void readStoredState();
  void startMusic();
  void buildBackdrop();
  void buildNight();
  void buildSheets();
  void buildPools();
  void afterLayout();
  void placeCamera();
  void buildPlayObjects();
  void buildChrome();
  void unloadMe();

  // the layout (game1_layout.cpp)
  void applyLayout(const LevelLayout& layout);
  void applyVossik(Vossik& v, const VossikRecord& r);
  void buildHint(const HintImageRecord& r);
  void buildBlackHoles(const std::vector<BlackHoleRecord>& records, const LevelSite& site);
  void buildCeilingBar();

  // vossik motion (game1_vossiks.cpp)
  void RotateVossik();
  void SlideVossik();
  void becomeCurrent(Vossik& n);
  void stopAtShot();
  void driftVossik(Vossik& v);
  void followVossik(Vossik& v);
  void startAimTimers();
  void slideTo(Vossik& v, bool sideways, double to, bool keep);
  void turnAim(Vossik& v, double target, double ms, engine::Easing easing);
  /// A side slide's length: slideDistance shortened by the world's divisor.
  double sideSlide() const { return slideDistance_ / theme_.slideDivisor; }
  double slideBase(const Vossik& v, bool sideways) const;
  Vossik& current() { return vossiks_[currentVossik_ - 1]; }

  // the hop (game1_shot.cpp)
  void PlayBut();
  void timercount();
  void FireShot();
  void DeathTick();
  void startDeathTimer(int repeats);
  void LevelContactHandler(const engine::CollisionEvent& e);
  void catchPimlet(Vossik& n);
  void reachBanana();
  void bounceSound();
  void moveCamera(const Vossik& from, const Vossik& to, const std::shared_ptr<engine::Image>& popup);
  void RaisePimlet();
  void BlinkPimlet();
  void removeFlyingPimlet();
  void shakeScenery();
  void PimletDie();
  void RotateFinalPimlet();
  void endCollisions();

  // the level's objects (game1_objects.cpp)
  void LevelFrame(double nowMs);
  void CloudDrift(double nowMs);
  void ShrinkLevel();
  void buildTouches();

  GameState& game_;
  const WorldTheme& theme_;
  engine::Box& box_;
  SceneClock clock_;
  ChromeValues chrome_;
  LevelOptions options_;
  long long storedBest_ = 0;
  int slot_ = 1;
  engine::SoundHandle music_;
  /// The world's further effects, in the theme's order ("suck.mp3" in world 2).
  std::vector<engine::SoundHandle> worldSounds_;

  // the scene's state
  double LevelScale_ = 1;
  double SwingPeriod_ = 500;
  bool nightMode_ = false;
  int aimPhase_ = 1;
  int currentVossik_ = 1;
  int nextVossik_ = 2;
  double launchForce_ = 140;
  long long levelScore_ = 0;
  int hopTicks_ = 0;
  int DeathLimit_ = 2;
  int varCounterPimlet_ = 0;
  double slideDistance_ = 200;
  double slideTime_ = 1500;
  bool nextSlideRight_ = true;
  bool nextSlideDown_ = true;
  int bounceChannel_ = 8;  // the theme's second bounce channel: the first bounce takes the other
  int popupIndex_ = 1;
  int blastCount_ = 1;
  double lastFrameTime_ = 0;
  bool fireArmed_ = false;
  /// How far a ratchet vossik has turned on, in 45-degree steps from its rotateTo.
  int RatchetStep_ = 1;

  // layers
  std::shared_ptr<engine::Image> background_, nightStars_, scenery_;
  std::unique_ptr<DriftingClouds> clouds_;  // world 1 only
  std::shared_ptr<engine::Rect> nightShade_;
  std::shared_ptr<engine::Group> world_;
  std::array<std::shared_ptr<engine::Image>, 6> popups_;
  std::shared_ptr<engine::Sprite> fireButton_;
  std::shared_ptr<engine::Image> smilePimlet_;

  // sheets
  engine::SpriteSheet vossikSheet_, targetSheet_, aimerSheet_, blastSheet_, fireSheet_;

  // level objects
  DefaultShapes shapes_;
  std::optional<ShapeSet> shapeSet_;
  std::array<Vossik, kVossiks> vossiks_;
  std::map<int, std::shared_ptr<engine::Sprite>> blasts_;
  std::unique_ptr<LevelLogs> logs_;
  /// The features in the order they take part in the frame, the shrink and the touches.
  std::vector<LevelFeature*> features_;
  ContactRoutes contactRoutes_;
  std::unique_ptr<LevelBalloons> balloons_;
  std::unique_ptr<LevelBlackHoles> blackHoles_;  // world 2 only
  HintImage hint_;
  std::shared_ptr<engine::Image> ceilingBar_;
  std::unique_ptr<LevelBanana> banana_;
  std::unique_ptr<Snowfall> snowfall_;
  std::unique_ptr<SnowballDropper> snowballs_;
  std::shared_ptr<engine::Image> pimlet_;
  engine::Body* pimletBody_ = nullptr;

  // timers, tweens and handlers
  engine::TimerHandle AimTimer_, SlideTimer_, StartTimer_, PlayButTimer_, DeathTimer_, CounterTimer_;
  engine::TweenHandle MyVossikTrans_;
  /// The current vossik's last slide and where it ends: the next slide starts from there.
  engine::TweenHandle slideTween_;
  double slideEnd_ = 0;
  engine::ListenerHandle contactHandler_, frameHandler_;

  // chrome
  std::unique_ptr<LevelHud> hud_;
  std::unique_ptr<PauseOverlay> pause_;
  std::unique_ptr<FireworksShow> fireworks_;
  std::unique_ptr<LossPanel> loss_;
  std::unique_ptr<WinPanel> win_;
  std::unique_ptr<LevelExits> exits_;
};

}  // namespace pv::levels
