#pragma once

#include <string>
#include <vector>

#include "levels/chrome/chrome_values.h"

#include "game/json_reader.h"

namespace pv::levels {

/// A picture drawn at a size, centred at a point of the screen.
struct PlacedPicture {
  std::string picture;
  double width = 480, height = 320;
  double x = 240, y = 160;
};

/// What plays in a world's vossik levels besides the layout: the scenery.
enum class AmbientEffect { None, Clouds, Snowfall };

/// The pictures that only a world's rocket course has: the rest of its dress (music,
/// background, scenery, smile and cry pictures, log alpha, ambient effect) is the world's own.
struct RocketCourseLook {
  std::string rocketSheet = "IMAGES/pimletfire.png";  ///< the pimlet on its rocket, 120 x 140 frames
  std::string longLog = "IMAGES/firelog.png";         ///< a LongLog, 480 x 15
  std::string shortLog = "IMAGES/log.png";            ///< a ShortLog, 15 x 80
};

/// A world's theme and rules for the one vossik level runtime and its rocket course: its pictures and music, its
/// sound channels, its timers and distances, the optional layers it has and the kinds of
/// vossik its layouts may use. Each world's values are the data file
/// levels/data/worldN/theme.json, with the same field names as keys.
struct WorldTheme {
  int world = 1;
  /// The scene that plays the world's vossik levels, "game1".
  std::string scene = "game1";

  // pictures
  PlacedPicture background{"IMAGES/bg.jpg", 480, 320, 240, 160};
  PlacedPicture scenery{"IMAGES/bgnew.png", 490, 450, 240, 100};
  std::string vossikSheet = "IMAGES/vossik.png";
  std::string targetSheet = "IMAGES/target1.png";
  std::string pimletPicture = "IMAGES/pimlet.png";
  std::string smileImage = "IMAGES/pimletsmile.png";
  std::string cryImage = "IMAGES/pimletcry.png";

  // sound
  std::string levelMusicFile = "level1.mp3";  ///< a stream on channel 3
  double levelMusicVolume = 0.3;
  /// Further effects the world loads at construction ("suck.mp3").
  std::vector<std::string> sounds;
  /// The channels of the bounce sound in turn: the first bounce of a level plays on [0].
  int bounceChannels[2] = {7, 8};
  /// The sound of a black-hole entry, one of `sounds`; empty in a world without black holes.
  std::string blackHoleSound;
  /// The channel of every balloon burst.
  int popChannel = 9;

  // rules
  /// How often the death timer ticks after a shot (a second apart).
  int deathTicks = 3;
  /// A side slide is slideDistance divided by this.
  double slideDivisor = 1.5;
  /// The world's shape-data module, loaded at LevelScale times shapeSetScale.
  std::string shapeSet = "game1physics";
  double shapeSetScale = 1;
  /// Every log picture's alpha.
  double logAlpha = 1;

  // optional layers
  bool nightLayer = true;
  AmbientEffect ambient = AmbientEffect::Clouds;
  bool hintImages = true;
  /// Vossiks of the world's layouts may drop snowballs (SnowBall, SnowBallX).
  bool snowballs = false;
  /// The most balloons one of the world's levels holds.
  int balloonsPerLevel = 4;

  /// The vossikType numbers the world's layouts may use.
  std::vector<int> vossikTypes = {0, 1, 2, 3, 4, 9, 10};

  /// The world's rocket course, key "bonus".
  RocketCourseLook bonus;

  bool hasKind(int vossikType) const;
  /// The level chrome of the world's vossik levels at a level's scale.
  ChromeValues chrome(double levelScale) const;
  /// The folder of the world's layouts and solutions: levels/data/worldN.
  std::string folder() const;
};

/// Reads a theme from JSON text; on a fault returns false with `error` naming file and field.
bool parseWorldTheme(const std::string& text, const std::string& source, WorldTheme& out, std::string& error);
bool readWorldTheme(const Json& doc, const std::string& source, WorldTheme& out, std::string& error);

/// The theme of world 1 to 3, read once from its data file. A faulty or missing file is
/// reported on stderr once, and the world plays with world 1's values, which are the
/// defaults above.
const WorldTheme& worldTheme(int world);

}  // namespace pv::levels
