#pragma once

#include <string>

#include "sound.h"

namespace synth {

/// Writes `s` as a 16-bit PCM WAV at 44100 Hz. Samples beyond [-1, 1] are clamped (the
/// checks reject clipping sounds before they get here). On failure returns false with the
/// reason in `error`.
bool writeWav(const std::string& path, const Sound& s, std::string& error);

/// The 16-bit value a float sample is stored as.
short toPcm16(float x);

}  // namespace synth
