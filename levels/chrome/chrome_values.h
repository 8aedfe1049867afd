#pragma once

#include <string>

#include "engine/physics/units.h"

namespace pv::levels {

/// The values the level chrome takes from the scene that uses it: those of its world
/// (music, keys, pictures) and those of its kind of scene (vossik or bonus level).
struct ChromeValues {
  std::string levelMusicFile;
  double levelMusicVolume = 0.3;
  int world = 1;  // the best score of a slot is stored under scores::bestKey(world, slot)
  std::string progressKey;
  std::string smileImage;
  std::string cryImage;
  std::string hudLevelLabel;
  double hudScoreX = 240;
  double hudLevelX = 380;
  double starRowX = 240;
  engine::Vec2 smilePark{-600, -600};
  double smileStartScale = 0.26;

  /// The key of a slot's best score in box "scores".
  std::string bestKey(int slot) const;
  /// Whether the loss screen offers the aiming guide to a player without it.
  bool guideOffer = true;
};


}  // namespace pv::levels
