#pragma once

// The game's one-shot sounds.

#include "sound.h"

namespace synth {

Sound makeBlast();    ///< the vossik firing: a punchy launch whump
Sound makeEnter();    ///< a bright two-note chime
Sound makeYay();      ///< the pimlet's happy jingle and squeak for a win
Sound makeLose();     ///< a descending sad trombone
Sound makeBounce();   ///< a springy boing
Sound makePop();      ///< a balloon popping
Sound makeClick();    ///< a soft button click
Sound makeRocket();   ///< a rocket whooshing away
Sound makeFanfare();  ///< a short triumphant fanfare

}  // namespace synth
