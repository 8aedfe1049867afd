#pragma once

#include "engine/app/game_identity.h"
#include "game/scores.h"

namespace pv {

/// The game's name, window title, data folder and the ranges of --world and --level, handed
/// to the engine at start.
inline engine::GameIdentity gameIdentity() {
  engine::GameIdentity id;
  id.program = "pimlet-vossik";
  id.title = "Pimlet Vossik";
  id.dataFolder = "pimlet-vossik";
  id.worlds = scores::kWorlds;
  id.levels = scores::kSlots;
  return id;
}

}  // namespace pv
