#pragma once

namespace pv::levels {

/// What one catch earns, and which ScorePopup (1 to 6) shows it.
struct HopScore {
  int points;
  int popup;
};

/// The hop score from the half-seconds counted since the fire button was armed and the
/// catching vossik's allowance: fewer than 2 + allowance ticks give 1000, then 650, 400,
/// 250, 100 for each further tick, and 50 beyond.
HopScore hopScore(int hopTicks, int myTimer);

/// The banana's own score.
inline constexpr int kBananaScore = 1000;
/// The hop counter stops at this many ticks.
inline constexpr int kMaxHopTicks = 50;

}  // namespace pv::levels
