/*
 * Holds the setup steps of a level scene as free functions that keep no state between calls. The
 * stored options come first, since the music start depends on them; the physics restart and the
 * backdrop are independent of both.
 */
#include "levels/chrome/level_start.h"

#include "engine/display/factory.h"
#include "engine/physics/physics_world.h"
#include "game/stored_values.h"
#include "levels/world_theme.h"

namespace pv::levels {

StoredLevelState readStoredState(const engine::Box& box, const ChromeValues& chrome, int slot) {
  return {LevelOptions::read(box), scores::storedBest(box, chrome.bestKey(slot))};
}

void startLevelMusic(engine::Audio& audio, engine::SoundHandle music, const LevelOptions& options,
                     const ChromeValues& chrome) {
  // Channel 3 stays untouched when sound is off; the pause overlay's sound toggle starts the music
  // itself if the player turns it on later.
  if (!options.sound) return;
  audio.setVolume(3, chrome.levelMusicVolume);
  audio.play(music, 3, -1, 300);
}

void restartPhysics(engine::PhysicsWorld& physics, double gravityX, double gravityY) {
  physics.stop();
  physics.start();
  physics.setGravity(gravityX, gravityY);
}

namespace {
std::shared_ptr<engine::Image> place(engine::Assets& assets, engine::Group* g, const PlacedPicture& p) {
  auto image = engine::newImage(assets, g, p.picture, p.width, p.height);
  image->setPosition(p.x, p.y);
  return image;
}
}  // namespace

LevelBackdrop buildBackdrop(engine::Assets& assets, engine::Group* g, const WorldTheme& theme,
                            const std::function<void()>& overBackground) {
  LevelBackdrop b;
  b.background = place(assets, g, theme.background);
  // Drawing order is layer order, so this call must stay between the background and the clouds for
  // its pictures to land between them.
  if (overBackground) overBackground();
  if (theme.ambient == AmbientEffect::Clouds) b.clouds = std::make_unique<DriftingClouds>(assets, g, 160);
  b.scenery = place(assets, g, theme.scenery);
  return b;
}

}  // namespace pv::levels
