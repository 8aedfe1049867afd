#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/vossik_level.h"
#include "levels/layout_shelf.h"
#include "tests/support/headless_game.h"

namespace pvtest {

/// The test layouts of the level runtime.
inline std::string levelTestData() { return std::string(PV_SOURCE_DIR) + "/tests/levels/data"; }

inline pv::levels::LevelLayout testLayout(const std::string& file) {
  std::string error;
  auto layout = pv::levels::loadLevelLayout(levelTestData() + "/" + file, error);
  if (!layout) ADD_FAILURE() << error;
  return layout.value_or(pv::levels::practiceLayout());
}

/// A flight that bounces between two walls with no vossik in reach: vossik 1 shoots up-right
/// between two bouncy walls while the rest of the level waits 2000 points above.
inline pv::levels::LevelLayout betweenWalls() {
  pv::levels::LevelLayout L = testLayout("column.json");
  L.vossiks[0] = {60, 60, 80, 80, 9};
  for (int i = 1; i < 10; ++i) L.vossiks[i].y -= 2000;
  L.banana.y -= 2000;
  for (double x : {-160.0, 280.0}) {
    pv::levels::LogRecord wall;
    wall.x = x;
    wall.y = 150;
    wall.width = 20;
    wall.height = 600;
    wall.shape = pv::levels::LogShapeKind::Picture;
    wall.bounce = 1;
    wall.picture = "IMAGES/log.png";
    L.logs.push_back(wall);
  }
  return L;
}

/// Starts the game straight in a world's vossik scene at a slot, with a fixed seed.
inline engine::RunOptions levelOptions(int world, int slot) {
  engine::RunOptions o;
  o.startScene = "game" + std::to_string(world);
  o.world = world;
  o.level = slot;
  o.seed = 7;
  return o;
}

inline engine::RunOptions world1LevelOptions(int slot) { return levelOptions(1, slot); }

/// A level in play (of world 1 unless told): the layout is put on the world's shelf for the
/// slot, and the game starts straight in the world's vossik scene from a fresh data folder.
class LevelRun {
 public:
  LevelRun(int slot, pv::levels::LevelLayout layout, const TempDir& dir, int world = 1)
      : world_(world), shelfed_(put(world, slot, std::move(layout))), game_(dir.path(), options(world, slot)) {}
  ~LevelRun() { pv::levels::layoutsOf(world_).clearPlaced(); }

  HeadlessGame& game() { return game_; }
  pv::levels::VossikLevel& level() {
    auto* scene = dynamic_cast<pv::levels::VossikLevel*>(game_.engine().scenes.current());
    if (!scene) throw std::runtime_error("the current scene is no vossik level");
    return *scene;
  }
  double now() const { return game_.now(); }

  /// Runs until the fire button is armed (at most `limitMs` more), then touches it; returns
  /// the game time of the shot.
  double fireWhenArmed(double limitMs = 5000) {
    const double end = game_.now() + limitMs;
    while (!level().fireArmed() && game_.now() < end) game_.runFrames(1);
    EXPECT_TRUE(level().fireArmed()) << "the fire button was never armed";
    const double x = level().fireButton()->x();
    game_.down(7, x, 260);
    const double shotAt = game_.now();
    game_.up(7, x, 260);
    return shotAt;
  }
  /// Touches the fire button at a given game time (it must be armed then).
  double fireAt(double ms) {
    game_.runUntil(ms - 1000.0 / 30.0);
    const double x = level().fireButton()->x();
    game_.down(7, x, 260);
    const double shotAt = game_.now();
    game_.up(7, x, 260);
    return shotAt;
  }
  /// Where an object of the world is on the screen.
  engine::Vec2 onScreen(const engine::DisplayObject& o) {
    return {o.x() + level().worldLayer()->x(), o.y() + level().worldLayer()->y()};
  }

 private:
  static bool put(int world, int slot, pv::levels::LevelLayout layout) {
    pv::levels::layoutsOf(world).put(slot, std::move(layout));
    return true;
  }
  static engine::RunOptions options(int world, int slot) { return levelOptions(world, slot); }
  int world_;
  bool shelfed_;
  HeadlessGame game_;
};

/// Sound events on a channel, with their times.
inline std::vector<nlohmann::json> soundsOn(HeadlessGame& g, int channel) {
  std::vector<nlohmann::json> out;
  for (const auto& e : g.eventsOf("sound"))
    if (e["channel"] == channel) out.push_back(e);
  return out;
}

}  // namespace pvtest

namespace pvtest {

/// The straight climb with vossik 1 holding its aim straight up and vossik 2 (150 points
/// above it) changed by `second`.
inline pv::levels::LevelLayout climbWithSecond(const std::function<void(pv::levels::VossikRecord&)>& second,
                                               double swingPeriod = 400) {
  pv::levels::LevelLayout L = testLayout("column.json");
  L.SwingPeriod = swingPeriod;
  L.vossiks[0].vossikType = 9;
  second(L.vossiks[1]);
  return L;
}

/// Fires from vossik 1 as soon as it is armed and runs to the catch in vossik 2; returns
/// the game time of the catch (0 when there was none).
inline double catchInSecond(LevelRun& run) {
  run.fireWhenArmed();
  const double end = run.now() + 2000;
  while (run.level().currentVossik() < 2 && run.now() < end) run.game().runFrames(1);
  EXPECT_EQ(run.level().currentVossik(), 2) << "vossik 2 did not catch";
  return run.level().currentVossik() == 2 ? run.now() : 0;
}

/// Plays the straight climb: the first shot when the sweeping aim points up again, then
/// each hop as soon as the fire button is armed.
inline double playToTheBanana(LevelRun& run) {
  run.fireAt(1500 + 1000.0 / 30.0);
  for (int hop = 2; hop <= 10; ++hop) {
    const double end = run.now() + 3000;
    while (run.level().currentVossik() < hop && run.now() < end) run.game().runFrames(1);
    EXPECT_EQ(run.level().currentVossik(), hop) << "hop into vossik " << hop << " missed";
    if (run.level().currentVossik() != hop) return 0;
    run.fireWhenArmed();
  }
  const double end = run.now() + 3000;
  while (!run.level().winPanel().shown() && run.now() < end) run.game().runFrames(1);
  return run.now();
}

}  // namespace pvtest
