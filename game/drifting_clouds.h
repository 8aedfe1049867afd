#pragma once

#include <memory>

#include "engine/display/shapes.h"

namespace engine {
class Assets;
}

namespace pv {

/// The two cloud pictures of the title screen and world 1's levels: side by side at alpha
/// 0.8, drifting left at 0.01 points per ms; a cloud past x -240 goes on behind the other.
class DriftingClouds {
 public:
  static constexpr double kSpeed = 0.01;  // points per ms

  /// Both clouds in `parent`, centred at height `y`.
  DriftingClouds(engine::Assets& assets, engine::Group* parent, double y);

  /// Moves both clouds by the time since the last call.
  void drift(double elapsedMs);
  /// Hides both (a night level).
  void hide();
  const std::shared_ptr<engine::Image>& cloud(int i) const { return i == 1 ? first_ : second_; }

 private:
  std::shared_ptr<engine::Image> first_, second_;
};

}  // namespace pv
