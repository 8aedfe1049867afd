#pragma once

#include <functional>

#include "engine/audio/audio.h"
#include "game/settings.h"

namespace pv {

/// The sounds every scene shares, loaded once at start-up.
struct SharedSounds {
  engine::SoundHandle exlodesound;   // "blast.mp3": a shot
  engine::SoundHandle chime;         // "enter.wav": a catch, a star, a bonus banana
  engine::SoundHandle pimletsound;   // "pimlet2.mp3": a win
  engine::SoundHandle losesound;     // "lose.mp3": a lost level
  engine::SoundHandle boingsound;    // "bounce.wav": a log hit
  engine::SoundHandle popsound;      // "pop.mp3": a popped balloon
  engine::SoundHandle bgmusic;       // "music.mp3": the menu music (a stream)
  engine::SoundHandle click;         // "click.mp3": the buttons of the screens
  engine::SoundHandle rocketsound;   // "rocket.mp3": the bonus rocket
  engine::SoundHandle fanfaresound;  // "fanfare.mp3": the end of a world
};

/// What outlives a single screen: the current world and slot, the shared sounds and the
/// settings. Start-up creates it; every scene gets it.
struct GameState {
  int myWorld = 1;
  int myLevel = 1;
  SharedSounds sounds;
  Settings settings;
  /// Each scene sets it anew when built; nothing relies on it doing anything.
  std::function<void()> unloadMe = [] {};
};

}  // namespace pv
