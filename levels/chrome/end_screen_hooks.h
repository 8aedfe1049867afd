#pragma once

#include <functional>

#include "engine/audio/audio.h"

namespace pv::levels {

/// What the loss and win screens call in the scene that shows them.
struct EndScreenHooks {
  std::function<void()> goMenu, goRetry, goNext;
  /// Removes the scene's collision handler: no contact is handled after an end screen.
  std::function<void()> endCollisions;
};

/// The shared sounds the end screens play.
struct EndScreenSounds {
  engine::SoundHandle losesound, chime, fanfaresound;
};

}  // namespace pv::levels
