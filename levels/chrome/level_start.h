#pragma once

#include <functional>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/display/shapes.h"
#include "engine/store/store.h"
#include "levels/chrome/chrome_values.h"
#include "levels/chrome/level_options.h"
#include "game/drifting_clouds.h"

namespace engine {
class Assets;
class PhysicsWorld;
}  // namespace engine

namespace pv::levels {

struct WorldTheme;

// The first steps that every level scene takes when it is built, the vossik levels and the
// rocket courses alike.

/// What a level scene reads from box "scores" when it is built.
struct StoredLevelState {
  LevelOptions options;
  long long best = 0;  ///< the slot's best score, under the key the win screen stores
};
StoredLevelState readStoredState(const engine::Box& box, const ChromeValues& chrome, int slot);

/// The level music on channel 3, looping, at the chrome's volume with a 300 ms fade-in;
/// silent while the sound option is off.
void startLevelMusic(engine::Audio& audio, engine::SoundHandle music, const LevelOptions& options,
                     const ChromeValues& chrome);

/// A fresh physics world with the scene's gravity, in points per s^2.
void restartPhysics(engine::PhysicsWorld& physics, double gravityX, double gravityY);

/// The bottom layers of a level: the world's background, its drifting clouds when it has
/// them, and its scenery.
struct LevelBackdrop {
  std::shared_ptr<engine::Image> background, scenery;
  std::unique_ptr<DriftingClouds> clouds;
};
/// Draws the backdrop into `g` from the bottom up; `overBackground` runs between the
/// background and the clouds (world 1's night in its vossik levels).
LevelBackdrop buildBackdrop(engine::Assets& assets, engine::Group* g, const WorldTheme& theme,
                            const std::function<void()>& overBackground = {});

}  // namespace pv::levels
