#pragma once

#include <string>

#include "sound.h"

namespace synth {

inline constexpr double kMaxPeak = 0.9;    ///< headroom: nothing louder than this
inline constexpr double kMinPeak = 0.05;   ///< quieter than this counts as silent
inline constexpr double kMaxEdge = 0.01;   ///< a one-shot's first and last samples
inline constexpr double kMaxSeam = 0.05;   ///< a loop's jump from its last sample to its first
inline constexpr double kMaxDc = 0.005;    ///< a loop's mean level

/// Empty when `s` is fit to ship; else what is wrong with it. One-shots must start and
/// end on silence; loops must flow from their end into their start and sit on zero.
std::string checkSound(const Sound& s, bool loops);

/// The largest jump across a loop's seam, over its channels.
double seamJump(const Sound& s);

}  // namespace synth
