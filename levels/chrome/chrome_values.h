#pragma once

#include <string>

#include "engine/physics/units.h"

namespace pv::levels {

/// The values the level chrome takes from the scene that uses it: those of its world
/// (music, keys, pictures) and those of its kind of scene (vossik or bonus level).
struct ChromeValues {
  std::string levelMusicFile;
  double levelMusicVolume = 0.3;
  std::string bestScorePrefix;  // followed by the slot number
  std::string progressKey;
  std::string smileImage;
  std::string cryImage;
  std::string hudLevelLabel;
  double hudScoreX = 240;
  double hudLevelX = 380;
  double starRowX = 240;
  engine::Vec2 smilePark{-600, -600};
  double smileStartScale = 0.26;
  /// Whether the loss screen offers the aiming guide to a player without it.
  bool guideOffer = true;
};

/// A world 1 vossik level's chrome at the level's scale.
ChromeValues world1VossikChrome(double levelScale);

}  // namespace pv::levels
