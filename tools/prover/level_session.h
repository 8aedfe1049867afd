#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/script.h"
#include "game/game_state.h"

namespace pv::levels {
class VossikLevel;
}

namespace pv::prover {

/// One headless run of a vossik level in this process, started the way the game binary
/// starts `--headless --start game1 --world W --level N`, and fed with input-script lines
/// on the same frames as the binary feeds them. The same lines replayed by the binary give
/// the same game.
class LevelSession {
 public:
  LevelSession(const std::string& dataDir, const std::string& assetsDir, int world, int level,
               const std::string& startScene = {});
  ~LevelSession();

  engine::Engine& engine() { return *engine_; }
  long long frame() const { return engine_->frame(); }
  /// The level scene, or nothing while another scene (or the cross-fade) is on.
  pv::levels::VossikLevel* level();

  /// Adds script lines ("at MS tap X Y"); they are parsed as the binary parses them.
  /// Returns false (and says why on stderr) for a malformed line.
  bool addLines(const std::string& text);
  /// One frame, after queueing the touches due by its end, as the binary does.
  void step();
  void runToFrame(long long frame);

  /// The game time of a tap that lands in a given frame.
  static long long msForFrame(long long frame);

 private:
  pv::GameState game_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<engine::ScriptCommand> touches_;
  std::size_t next_ = 0;
};

}  // namespace pv::prover
