#pragma once

#include <vector>

#include "engine/physics/units.h"

namespace pv::levels {

/// The body shapes a level builds its vossiks, banana and plain logs with, in points around
/// the body's centre, y down. A body keeps its shape whatever its picture's scale.
struct DefaultShapes {
  /// 20 x 20 diamond, 16 points from the vossik's centre toward its mouth; the same at
  /// every scale.
  std::vector<engine::Vec2> CatchShape{{-10, -16}, {0, -26}, {10, -16}, {0, -6}};
  std::vector<engine::Vec2> BananaShape{{-20, -10}, {20, -10}, {20, 10}, {-20, 10}};
  std::vector<engine::Vec2> ShortLogShape{{-7, -40}, {7, -40}, {7, 40}, {-7, 40}};
  std::vector<engine::Vec2> LongLogShape{{-8, -87}, {8, -87}, {8, 87}, {-8, 87}};

  static std::vector<engine::Vec2> smallBanana() { return {{-14, -7}, {14, -7}, {14, 7}, {-14, 7}}; }
  static std::vector<engine::Vec2> smallShortLog() { return {{-5, -28}, {5, -28}, {5, 28}, {-5, 28}}; }
  static std::vector<engine::Vec2> smallLongLog() { return {{-5, -61}, {5, -61}, {5, 61}, {-5, 61}}; }
};

}  // namespace pv::levels
