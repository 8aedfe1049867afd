#pragma once

// The game's music loops. Each wraps seamlessly: every note that rings over the end
// carries on at the top of the loop.

#include "sound.h"

namespace synth {

/// The title screen's tune: a sunny ukulele-and-mallet loop, 120 bpm, 8 bars (16 s).
Sound makeMenuMusic();
/// World 1's level tune: a bouncier square-lead loop, 140 bpm, 8 bars.
Sound makeLevel1Music();

}  // namespace synth
