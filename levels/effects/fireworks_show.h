#pragma once

#include <memory>

#include "levels/effects/emitter.h"

namespace pv::levels {

/// The end-of-world fireworks: every 200 ms for 3 s a rocket rises from the bottom middle and
/// bursts into 40 sparks of one colour, and a fountain near the bottom sprays 40 sparks of
/// every colour.
class FireworksShow {
 public:
  static constexpr double kTickMs = 200;
  static constexpr int kTicks = 15;
  static constexpr int kSparks = 40;

  FireworksShow(const SceneClock& clock, engine::Random& random, engine::Group* parent);

  /// Starts the show; its timers and tweens are the scene's, so the teardown stops it.
  void start();
  const std::shared_ptr<engine::Group>& layer() const { return layer_; }
  Emitter& burstEmitter() { return burst_; }
  Emitter& fountainEmitter() { return fountain_; }

 private:
  void FireworkRocket();
  void FireworkBurst(double x, double y);
  void FireworkFountain();

  const SceneClock& clock_;
  engine::Random& random_;
  std::shared_ptr<engine::Group> layer_;
  Emitter burst_, fountain_;
};

}  // namespace pv::levels
