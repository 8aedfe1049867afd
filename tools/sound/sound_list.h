#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sound.h"

namespace synth {

/// One sound the game plays: written as "<stem>.wav" beside the IMAGES folder.
struct SoundAsset {
  std::string stem;
  std::function<Sound()> make;
  /// Music that plays in a loop: its end must flow into its start.
  bool loops = false;
};

/// Every sound and music loop of the game.
std::vector<SoundAsset> allSounds();

}  // namespace synth
