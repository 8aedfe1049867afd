#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/timers.h"
#include "levels/features/level_feature.h"

namespace pv::levels {

/// One snowball of the level: a 50-point ball of snow with a dynamic round body, always at
/// full size. A balloon capture hides it for good: it turns into a sensor at alpha 0.
struct SnowBall {
  std::shared_ptr<engine::Image> image;
  engine::Body* body = nullptr;
  bool hidden() const { return image->alpha() <= 0; }
};

/// World 3's snowball vossiks: while the pimlet sits in one, snowballs drop from 320 points
/// above it, the first 50 ms after the catch and then one every 4 x SwingPeriod, 100 more at
/// most. The shot stops the dropper, and so does the scene's teardown (its timers are the
/// scene's); pausing does not. Snowballs stay until the scene ends: they pass through the
/// sensors (vossiks, balloons, the banana) and strike logs, each other and the pimlet, which
/// sounds the bounce when it strikes a visible one.
class SnowballDropper : public LevelFeature {
 public:
  static constexpr double kFirstDropMs = 50;
  static constexpr int kRepeats = 100;
  static constexpr double kDropHeight = 320;
  static constexpr double kRadius = 25;

  /// `dropPoint` gives the point below which a snowball drops now: the current vossik's
  /// centre moved by its SnowBallX. `bounce` plays the bounce sound.
  SnowballDropper(const LevelSite& site, ContactRoutes& routes, std::function<engine::Vec2()> dropPoint,
                  std::function<void()> bounce)
      : site_(site), routes_(routes), dropPoint_(std::move(dropPoint)), bounce_(std::move(bounce)) {}

  /// A snowball vossik caught the pimlet: a first drop soon, then the repeating drop timer.
  void start(double swingPeriod);
  /// The shot: the repeating timer ends (the snowballs dropped stay).
  void stop();
  /// A balloon took the pimlet: every snowball dropped so far turns into a hidden sensor.
  void hideAll();
  /// One snowball at the drop point (DropSnowBall).
  void DropSnowBall();

  const std::vector<SnowBall>& SnowBalls() const { return snowBalls_; }
  bool dropping() const;

 private:
  LevelSite site_;
  ContactRoutes& routes_;
  std::function<engine::Vec2()> dropPoint_;
  std::function<void()> bounce_;
  std::vector<SnowBall> snowBalls_;
  engine::TimerHandle SnowBallTimer_;
};

}  // namespace pv::levels
