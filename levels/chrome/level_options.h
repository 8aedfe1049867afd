#pragma once

#include "engine/store/store.h"
#include "game/scores.h"

namespace pv::levels {

/// A level scene's live copies of the player's options, read from box "scores" when the
/// scene is built; the pause overlay's toggles change them at once.
struct LevelOptions {
  bool sound = true;
  bool vibe = true;
  bool guide = false;
  bool handed = true;

  /// The options as box "scores" holds them, with their defaults for missing keys.
  static LevelOptions read(const engine::Box& box) {
    return {box.getBool(scores::kSoundOn, true), box.getBool(scores::kVibeOn, true),
            box.getBool(scores::kHelperOn, false), box.getBool(scores::kHanded, true)};
  }
};

}  // namespace pv::levels
