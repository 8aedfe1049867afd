#pragma once

#include <memory>
#include <vector>

#include "levels/features/level_feature.h"

namespace pv::levels {

/// World 3's snow: 100 flakes in the WorldLayer, in front of the level's objects, falling one
/// point a frame. A flake that falls below the screen comes back 320 points higher, at most
/// one such jump per flake and frame, so the snow follows the camera as it climbs. Flakes
/// never move sideways, take no touches and touch nothing; the shrink leaves them alone.
class Snowfall : public LevelFeature {
 public:
  static constexpr int kFlakes = 100;
  static constexpr double kScreenHeight = 320;

  /// Makes the flakes at random places: x -1500 to 1500, y 10 to 310, each one of the three
  /// flake pictures, at alpha 0.8.
  explicit Snowfall(const LevelSite& site);

  /// The fall of one frame, before anything else of the level's frame.
  void frame() override;

  const std::vector<std::shared_ptr<engine::Image>>& flakes() const { return flakes_; }

 private:
  LevelSite site_;
  std::vector<std::shared_ptr<engine::Image>> flakes_;
};

}  // namespace pv::levels
