/*
 * Pairs each file stem with the function that synthesizes it. The table stores functions, not
 * audio, so nothing is synthesized until an entry's make is called. Rows without a third value
 * keep loops at false.
 */
#include "sound_list.h"

#include "intro_sounds.h"
#include "music.h"
#include "sound_effects.h"
#include "world_sounds.h"

namespace synth {

std::vector<SoundAsset> allSounds() {
  return {
      {"blast", makeBlast},
      {"enter", makeEnter},
      {"pimlet2", makeYay},
      {"lose", makeLose},
      {"bounce", makeBounce},
      {"pop", makePop},
      {"click", makeClick},
      {"rocket", makeRocket},
      {"fanfare", makeFanfare},
      {"music", makeMenuMusic, true},
      {"level1", makeLevel1Music, true},
      {"intromusic", makeIntroMusic, true},
      {"blink", makeBlink},
      {"choir", makeChoir},
      {"plane", makePlane},
      {"suck", makeSuck},
      {"level2", makeLevel2Music, true},
      {"level3", makeLevel3Music, true},
  };
}

}  // namespace synth
