// In every world 1 level with movers, a mover guards a hop: the winning play's flight passes
// within 40 points of one, so the moment of that shot matters. Measured frame by frame on
// what the screen shows while the stored script is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "levels/vossik_level.h"
#include "tests/levels/world1_script_replay.h"
#include "tests/support/headless_game.h"

namespace {

const int kLevelsWithMovers[] = {2, 5, 7, 9, 10, 19, 20, 22, 23};

bool isMover(const std::string& word) { return word == "Left" || word == "Right" || word == "Up" || word == "Down"; }

/// Gap between the pimlet's circle and a log's picture, turned with it.
double gap(const engine::DisplayObject& pimlet, double radius, const engine::DisplayObject& log) {
  const double a = -log.rotation() * 3.14159265358979 / 180;
  const double dx = pimlet.x() - log.x(), dy = pimlet.y() - log.y();
  const double lx = dx * std::cos(a) - dy * std::sin(a), ly = dx * std::sin(a) + dy * std::cos(a);
  const double w = log.width() * std::abs(log.xScale()) / 2, h = log.height() * std::abs(log.yScale()) / 2;
  return std::hypot(std::max(0.0, std::abs(lx) - w), std::max(0.0, std::abs(ly) - h)) - radius;
}

class World1Movers : public ::testing::TestWithParam<int> {};

TEST_P(World1Movers, TheWinningFlightPassesWithin40PointsOfAMover) {
  const int level = GetParam();
  const auto lines = pvtest::scriptLines(pvtest::readFile(pvtest::world1Script(level)));
  // the script's touches on the binary's clock: a tap is a finger down and up a frame later
  struct Due {
    double ms;
    engine::RawTouch touch;
  };
  std::vector<Due> due;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& l = lines[i];
    double x = 0, y = 0;
    int finger = 0;
    if (l.command == "tap" && std::sscanf(l.rest.c_str(), "%lf %lf", &x, &y) == 2) {
      const int id = 1000 + static_cast<int>(i);
      due.push_back({double(l.ms), {engine::TouchPhase::Began, id, x, y}});
      due.push_back({l.ms + 1000.0 / 30, {engine::TouchPhase::Ended, id, x, y}});
    } else if (std::sscanf(l.rest.c_str(), "%d %lf %lf", &finger, &x, &y) == 3) {
      const auto phase = l.command == "down" ? engine::TouchPhase::Began
                         : l.command == "move" ? engine::TouchPhase::Moved
                                               : engine::TouchPhase::Ended;
      due.push_back({double(l.ms), {phase, finger, x, y}});
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.ms < b.ms; });

  pvtest::TempDir dir;
  engine::RunOptions o;
  o.startScene = "game1";
  o.world = 1;
  o.level = level;
  pvtest::HeadlessGame game(dir.path(), o);
  auto& e = game.engine();
  std::vector<int> movers;
  double nearest = 1e9;
  bool won = false;
  std::size_t next = 0;
  const double end = (due.empty() ? 0 : due.back().ms) + 3000;
  while (e.now() < end && !won) {
    const double frameEnd = (e.frame() + 1) * 1000.0 / 30.0;
    while (next < due.size() && due[next].ms <= frameEnd + 1e-6) e.input.queue(due[next++].touch);
    e.runFrame();
    auto* g = dynamic_cast<pv::levels::VossikLevel*>(e.scenes.current());
    if (!g) continue;
    if (movers.empty())
      for (const auto& log : g->logs())
        if (isMover(log.myMoveMent)) movers.push_back(log.index);
    won = g->winPanel().shown();
    if (!g->pimlet()) continue;
    for (int i : movers)
      nearest = std::min(nearest, gap(*g->pimlet(), 15 * g->LevelScale(), *g->logs()[i - 1].image));
  }
  ASSERT_FALSE(movers.empty()) << "level " << level << " has movers";
  EXPECT_TRUE(won) << "level " << level << ": the stored script wins";
  EXPECT_LE(nearest, 40) << "level " << level << ": the nearest pass by a mover";
}

INSTANTIATE_TEST_SUITE_P(World1, World1Movers, ::testing::ValuesIn(kLevelsWithMovers),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

}  // namespace
