#pragma once

#include <memory>

#include "engine/scene/scene.h"
#include "game/game_state.h"

namespace pv {

/// "selectlevel": the 24 slots of the current world in six columns and four rows, built
/// afresh from box "scores" on every entry. An open or passed tile starts its slot; slot
/// 24 is the goal tile, shown and never played.
class LevelGrid : public engine::Scene {
 public:
  LevelGrid(engine::Engine& engine, GameState& game);

  static constexpr int kColumns = 6;
  /// The centre of slot i's cell.
  static double cellX(int slot) { return 65 + 70 * ((slot - 1) % kColumns); }
  static double cellY(int slot) { return 100 + 60 * ((slot - 1) / kColumns); }

 private:
  void addTile(engine::Group* parent, int slot, long long progress, long long best);
  void gotoLevel(int slot);
  void GoBack();
  void clickIfSound();

  GameState& game_;
  int world_;
  bool soundOn_;
};

}  // namespace pv
