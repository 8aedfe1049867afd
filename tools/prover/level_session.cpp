/*
 * Runs the game headless and feeds it scripted touches, one frame at a time at 30 frames a second.
 * addLines puts touches in a list ordered by time, step hands those that are due to the engine
 * before it runs a frame, and next_ marks how far that has gone.
 */
#include "tools/prover/level_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/options.h"
#include "engine/render/text_measurer.h"
#include "levels/vossik_level.h"
#include "levels/world_theme.h"
#include "program/launch.h"

namespace pv::prover {

LevelSession::LevelSession(const std::string& dataDir, const std::string& assetsDir, int world, int level,
                           const std::string& startScene) {
  engine::installTextMeasurer();
  engine::EngineConfig config;
  config.dataDir = dataDir;
  config.assetsDir = assetsDir;
  config.headless = true;
  engine_ = std::make_unique<engine::Engine>(config);
  engine_->assets.setContentScale(1);
  engine::RunOptions options;
  options.headless = true;
  options.dataDir = dataDir;
  options.assetsDir = assetsDir;
  options.startScene = startScene.empty() ? pv::levels::worldTheme(world).scene : startScene;
  options.world = world;
  options.level = level;
  pv::launch(*engine_, game_, options);
  engine_->scenes.applyPending();
}

LevelSession::~LevelSession() = default;

// Null while the current scene is not a VossikLevel.
pv::levels::VossikLevel* LevelSession::level() { return dynamic_cast<pv::levels::VossikLevel*>(engine_->scenes.current()); }

// Text that does not parse adds nothing; commands other than touches are passed over.
bool LevelSession::addLines(const std::string& text) {
  std::string error;
  auto cmds = engine::parseScript(text, "prover", error);
  if (!cmds) {
    std::fprintf(stderr, "pv-prover: %s\n", error.c_str());
    return false;
  }
  for (auto& c : *cmds)
    if (c.kind == engine::ScriptCommand::Kind::Touch) touches_.push_back(c);
  // Only touches not yet sent are sorted, so next_ stays valid. Touches of the same ms keep the
  // order they were added in.
  std::stable_sort(touches_.begin() + static_cast<long>(next_), touches_.end(),
                   [](const auto& a, const auto& b) { return a.ms < b.ms; });
  return true;
}

void LevelSession::step() {
  const double frameEnd = (engine_->frame() + 1) * 1000.0 / 30.0;
  while (next_ < touches_.size() && touches_[next_].ms <= frameEnd + 1e-6) engine_->input.queue(touches_[next_++].touch);
  engine_->runFrame();
}

void LevelSession::runToFrame(long long frame) {
  while (engine_->frame() < frame) step();
}

// Frame 2 ends at 66.67 ms: 66 falls in it, while 67 would slip into frame 3.
long long LevelSession::msForFrame(long long frame) {
  // due by the end of this frame and not by the end of the one before
  return static_cast<long long>(std::floor(frame * 1000.0 / 30.0));
}

}  // namespace pv::prover
