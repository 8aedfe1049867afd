#pragma once

#include <string>

namespace pv::bonus {

/// The ambient effect of a world's rocket courses.
enum class Ambient { CloudDrift, None, Snowfall };

/// What dresses the one rocket course runtime as a world's: its music, pictures, keys and
/// ambient effect. Everything else is the same in the three worlds.
struct WorldTheme {
  int world = 1;
  std::string levelMusicFile;
  double levelMusicVolume = 0.3;
  std::string background;
  std::string scenery;
  double sceneryHeight = 450;
  double sceneryY = 100;
  std::string rocketSheet;
  std::string longLog;
  std::string shortLog;
  double logAlpha = 1;
  std::string smileImage;
  std::string cryImage;
  Ambient ambient = Ambient::None;
};

/// The theme of world 1, 2 or 3 (anything else is taken as world 1).
WorldTheme worldTheme(int world);

}  // namespace pv::bonus
