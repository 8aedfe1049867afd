#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "levels/features/level_feature.h"
#include "levels/level_layout.h"
#include "levels/level_objects.h"

namespace pv::levels {

/// The level's balloons: one that the flying pimlet enters takes it and carries it up under
/// the balloon gravity; a tap pops the carried balloon and lets the pimlet fall, a catch
/// bursts it, and a pimlet carried off the top of the screen is lost.
class LevelBalloons : public LevelFeature {
 public:
  struct Hooks {
    std::function<std::shared_ptr<engine::Image>()> pimlet;  ///< the flying pimlet, or null
    std::function<void()> captured;   ///< a balloon took the pimlet: it stops, the flight limit ends
    std::function<void()> popped;     ///< the player popped the carried balloon: the pimlet falls
    std::function<void()> carriedOff; ///< the pimlet was carried off the top: the level is lost
    std::function<void(double x, double y, double alpha, double ms)> bubbles;  ///< a burst's bubbles
  };

  LevelBalloons(const LevelSite& site, ContactRoutes& routes, engine::SoundHandle popSound, Hooks hooks)
      : site_(site), routes_(routes), popSound_(popSound), hooks_(std::move(hooks)) {}

  /// One balloon of the layout, the `index`-th (from 1), with its sensor body.
  void build(const BalloonRecord& r, int index);
  /// At a catch: a carried balloon bursts, its bubbles flying over `ms`. True when one did.
  bool burstAtCatch(double ms);
  /// The pimlet left the flight (the banana): no balloon carries it any more.
  void letGo() { carrying_ = false; }

  void addTouches() override;
  void frame() override;
  void shrink(const ShrinkStep& step) override;

  const std::vector<Balloon>& all() const { return balloons_; }
  bool carrying() const { return carrying_; }
  int carried() const { return carried_; }

 private:
  void capture(Balloon& b);
  void touch(Balloon& b, const engine::TouchEvent& e);
  /// The carried balloon bursts: normal gravity again, the pop, the bubbles, gone.
  void burst(Balloon& b, double alpha, double ms);

  LevelSite site_;
  ContactRoutes& routes_;
  engine::SoundHandle popSound_;
  Hooks hooks_;
  std::vector<Balloon> balloons_;
  bool carrying_ = false;
  int carried_ = 0;
};

}  // namespace pv::levels
