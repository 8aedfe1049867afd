#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "levels/scene_clock.h"

namespace pv::levels {

/// A small particle emitter: each `emit` sends one particle from a point, in a random
/// direction over 0.7 to 1.3 times `radiusRange`, while it fades to `endAlpha`. Particles
/// are not pooled: each is removed when its flight ends. Squares are filled with the
/// emitter's colour and pictures tinted with it.
class Emitter {
 public:
  Emitter(const SceneClock& clock, engine::Random& random, double radiusRange, double thickness,
          double particleDuration, double initAlpha, double endAlpha, std::string particleImage = {},
          double particleImageWidth = 0, double particleImageHeight = 0);

  /// One particle from (x, y), drawn in `group`. Nothing while inactive or without an x.
  void emit(engine::Group* group, std::optional<double> x, double y);
  /// A missing value becomes -1; -1 in `r` asks for a random colour for each particle.
  void setColor(int r, std::optional<int> g = std::nullopt, std::optional<int> b = std::nullopt);
  void Activate() { isactive = true; }
  void Deactivate() { isactive = false; }
  /// Deactivates; particles in flight finish their flight.
  void Destroy() { isactive = false; }

  /// (cos(angle + 90), sin(angle + 90)) times `length`: with y down, angle 0 points down
  /// and 90 points left.
  static engine::Vec2 VecFromAngleFixed(double angleDegrees, double length = 1);

  double radiusRange, thickness, particleDuration, initAlpha, endAlpha;
  std::string particleImage;
  double particleImageWidth, particleImageHeight;
  std::optional<int> colorR, colorG, colorB;
  bool isactive = true;

 private:
  engine::Color particleColor();
  const SceneClock& clock_;
  engine::Random& random_;
};

}  // namespace pv::levels
