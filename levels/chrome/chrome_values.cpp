#include "levels/chrome/chrome_values.h"

namespace pv::levels {

ChromeValues world1VossikChrome(double levelScale) {
  ChromeValues v;
  v.levelMusicFile = "level1.mp3";
  v.levelMusicVolume = 0.3;
  v.bestScorePrefix = "World1x";
  v.progressKey = "World1";
  v.smileImage = "IMAGES/pimletsmile.png";
  v.cryImage = "IMAGES/pimletcry.png";
  v.hudLevelLabel = "LEVEL: ";
  v.hudScoreX = 240;
  v.hudLevelX = 380;
  v.starRowX = 240;
  v.smilePark = {-600, -600};
  v.smileStartScale = 0.26 * levelScale;
  return v;
}

}  // namespace pv::levels
