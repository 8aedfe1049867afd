/*
 * Picks the set of music, pictures and numbers that dresses a rocket course and returns it by
 * value.
 */
#include "bonus/world_theme.h"

namespace pv::bonus {

WorldTheme worldTheme(int world) {
  WorldTheme t;
  switch (world) {
    case 2:
      // Values go by position, so a field added or moved in WorldTheme must be matched in each
      // case.
      t = {2, "level2.mp3", 0.5, "IMAGES/bgb.jpg", "IMAGES/bgnew2.png", 350, 150,
           "IMAGES/pimletfire2.png", "IMAGES/firelog2.png", "IMAGES/logb.png", 1, "IMAGES/pimletsmile2.png",
           "IMAGES/pimletcry2.png", Ambient::None};
      break;
    case 3:
      t = {3, "level3.mp3", 0.4, "IMAGES/bgc.jpg", "IMAGES/bgnew3.png", 350, 150,
           "IMAGES/pimletfire3.png", "IMAGES/firelog3.png", "IMAGES/logc.png", 0.7, "IMAGES/pimletsmile3.png",
           "IMAGES/pimletcry3.png", Ambient::Snowfall};
      break;
    // World 0 or 4 lands here too and gets a theme whose world is 1.
    default:
      t = {1, "level1.mp3", 0.3, "IMAGES/bg.jpg", "IMAGES/bgnew.png", 450, 100,
           "IMAGES/pimletfire.png", "IMAGES/firelog.png", "IMAGES/log.png", 1, "IMAGES/pimletsmile.png",
           "IMAGES/pimletcry.png", Ambient::CloudDrift};
      break;
  }
  return t;
}

}  // namespace pv::bonus
