#pragma once

#include <string>

namespace engine {

/// What the game tells the engine about itself at start: the engine knows no game by name.
struct GameIdentity {
  std::string program = "game";     ///< the binary's name, in the usage text and messages
  std::string title = "Game";       ///< the window's title
  std::string dataFolder = "game";  ///< the folder under the user's data folder
  int worlds = 1;                   ///< --world takes 1 to `worlds`
  int levels = 1;                   ///< --level takes 1 to `levels`
};

}  // namespace engine
