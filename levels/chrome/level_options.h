#pragma once

namespace pv::levels {

/// A level scene's live copies of the player's options, read from box "scores" when the
/// scene is built; the pause overlay's toggles change them at once.
struct LevelOptions {
  bool sound = true;
  bool vibe = true;
  bool guide = false;
  bool handed = true;
};

}  // namespace pv::levels
