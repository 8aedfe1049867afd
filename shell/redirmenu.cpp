#include "shell/redirmenu.h"

#include "engine/app/engine.h"
#include "game/scores.h"

namespace pv {

MenuRedirect::MenuRedirect(engine::Engine& engine, GameState& game) : Scene(engine) {
  game.unloadMe = [] {};
  // Read afresh: a player who switched sound on in a level's pause overlay hears the music.
  if (engine.store.box(scores::kBox).getBool(scores::kSoundOn, true)) {
    // The level stopped all sound as it left, so channel 1 is free.
    engine.audio.setVolume(1, 1);
    engine.audio.play(game.sounds.bgmusic, 1, -1, kMusicFadeInMs);
  }
  after(kWaitMs, [this] { GoGrid(); });
}

void MenuRedirect::GoGrid() {
  cancelAll();
  gotoScene("selectlevel");
}

}  // namespace pv
