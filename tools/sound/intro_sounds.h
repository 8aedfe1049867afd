#pragma once

// The sounds of the world intros.

#include "sound.h"

namespace synth {

/// The intros' tune: a dreamy, curious mallet-and-pad loop, 96 bpm, 8 bars (20 s).
Sound makeIntroMusic();
Sound makeBlink();  ///< the pimlet blinking: a tiny soft "blip"
Sound makeChoir();  ///< a heavenly "aah" chord swelling as the big banana comes into view
Sound makePlane();  ///< a little propeller plane buzzing past, left to right

}  // namespace synth
