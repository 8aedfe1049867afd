#include "shell/startup.h"

#include "engine/display/factory.h"
#include "game/clock_seed.h"
#include "game/scores.h"
#include "game/stored_values.h"

namespace pv {

namespace {

void loadSharedSounds(engine::Audio& audio, SharedSounds& s) {
  s.exlodesound = audio.loadSound("blast.mp3");
  s.chime = audio.loadSound("enter.wav");
  s.pimletsound = audio.loadSound("pimlet2.mp3");
  s.losesound = audio.loadSound("lose.mp3");
  s.boingsound = audio.loadSound("bounce.wav");
  s.popsound = audio.loadSound("pop.mp3");
  s.bgmusic = audio.loadStream("music.mp3");
  s.click = audio.loadSound("click.mp3");
  s.rocketsound = audio.loadSound("rocket.mp3");
  s.fanfaresound = audio.loadSound("fanfare.mp3");
}

/// Writes the default of every missing option and progress key, and the missing best
/// scores of a world whose first slot has none. Every key is read before anything is
/// written; a key that is present keeps its value, whatever it holds, so a box that lost
/// one key loses nothing else with it.
void writeDefaults(engine::Box& box) {
  using namespace scores;
  const bool hasHelper = box.get(kHelperOn).has_value();
  const bool hasSound = box.get(kSoundOn).has_value();
  const bool hasVibe = box.get(kVibeOn).has_value();
  const bool hasHanded = box.get(kHanded).has_value();
  bool hasProgress[kWorlds + 1] = {};
  bool hasBest[kWorlds + 1][kSlots + 1] = {};
  for (int w = 1; w <= kWorlds; ++w) {
    hasProgress[w] = box.get(progressKey(w)).has_value();
    for (int slot = 1; slot <= kSlots; ++slot) hasBest[w][slot] = box.get(bestKey(w, slot)).has_value();
  }

  if (!hasHelper) box.set(kHelperOn, false);
  if (!hasSound) box.set(kSoundOn, true);
  if (!hasVibe) box.set(kVibeOn, true);
  if (!hasHanded) box.set(kHanded, true);
  for (int w = 1; w <= kWorlds; ++w)
    if (!hasProgress[w]) raiseProgress(box, progressKey(w), kFirstSlot);
  for (int w = 1; w <= kWorlds; ++w) {
    if (hasBest[w][1]) continue;
    for (int slot = 1; slot <= kSlots; ++slot)
      if (!hasBest[w][slot]) raiseBest(box, bestKey(w, slot), 0);
  }
}

}  // namespace

void startUp(engine::Engine& engine, GameState& game, const engine::RunOptions& options,
             const std::function<void()>& registerScenes) {
  engine.device.hideStatusBar();
  auto startGroup = engine::newGroup(engine.stage.get());
  engine.device.enableMultitouch();

  seedRandomFromClock(engine);

  game.myWorld = 1;
  game.myLevel = 1;
  game.settings = loadSettings(engine.store.dataDir());
  loadSharedSounds(engine.audio, game.sounds);

  engine::Box& box = engine.store.box(scores::kBox);
  scores::reportBadValues(box);
  writeDefaults(box);
  box.save();

  registerScenes();
  startGroup->insert(engine.scenes.view());

  std::string first = "mainmenu";
  if (!options.startScene.empty()) {
    first = options.startScene;
    if (options.world) game.myWorld = *options.world;
    if (options.level) game.myLevel = *options.level;
  }
  engine.scenes.gotoScene(first);
}

}  // namespace pv
