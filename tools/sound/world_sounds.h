#pragma once

// The sounds of worlds 2 and 3: the black hole's pull and the two worlds' level tunes.

#include "sound.h"

namespace synth {

/// A black hole swallowing the pimlet: a whoosh that falls away into a deep gulp.
Sound makeSuck();
/// World 2's level tune, out in space: a floating bell-arpeggio loop over a pulsing bass,
/// A minor, 104 bpm, 8 bars.
Sound makeLevel2Music();
/// World 3's level tune, in the snow: a sleigh-bell waltz-like bounce on mallets and
/// chimes, F major, 132 bpm, 8 bars.
Sound makeLevel3Music();

}  // namespace synth
