#pragma once

#include <functional>
#include <memory>

#include "engine/display/shapes.h"

namespace pv {

/// An option shown as a pair of pictures at one spot: the on-picture under the
/// off-picture. Only the on-picture takes taps; while the option is off it stays at alpha
/// 0.01, all but invisible and still touchable, so a tap on the spot reaches it either way.
struct OptionToggle {
  std::shared_ptr<engine::Image> on, off;
  std::shared_ptr<engine::Image> label;  // may be null

  static constexpr double kOffAlpha = 0.01;
  static constexpr double kFadeMs = 200;

  /// Shows the pair in the state `value` at once.
  void show(bool value) const {
    on->setAlpha(value ? 1 : kOffAlpha);
    off->setAlpha(value ? 0 : 1);
  }
};

}  // namespace pv
