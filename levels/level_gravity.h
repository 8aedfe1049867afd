#pragma once

namespace pv::levels {

/// The level's gravity in m/s^2, down the screen: 250 points/s^2 at 50 points a metre.
inline constexpr double kLevelGravity = 5;
/// The gravity while a balloon carries the pimlet: it rises, slowly.
inline constexpr double kBalloonGravity = -1;

}  // namespace pv::levels
