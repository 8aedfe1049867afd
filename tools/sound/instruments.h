#pragma once

// The game's instruments: each renders one note or hit as a mono voice that starts and
// ends on silence (short attack, faded tail).

#include <cstdint>

#include "sound.h"

namespace synth {

/// A plucked string (ukulele-ish) ringing about `seconds`.
Voice pluck(double hz, double seconds);
/// A soft wooden mallet (marimba-ish).
Voice mallet(double hz, double seconds);
/// A bright bell chime.
Voice chime(double hz, double seconds);
/// A round bass note held `held` seconds.
Voice bass(double hz, double held);
/// A soft square-wave lead held `held` seconds, with vibrato coming in on long notes.
Voice lead(double hz, double held);
/// A brass-like swell held `held` seconds.
Voice brass(double hz, double held);

/// A kick drum.
Voice kick();
/// A light snare / clap.
Voice snare(std::uint32_t seed);
/// A closed hi-hat (or an open one, longer).
Voice hat(std::uint32_t seed, bool open = false);
/// A soft shaker tick.
Voice shaker(std::uint32_t seed);

}  // namespace synth
