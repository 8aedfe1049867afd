// World 2's first levels teach their still logs: each closes a wrong turn right beside a hop
// of the route. A shot fired at the wrong moment of the aim strikes the log (the bounce sound
// on channel 7) and the level is lost; the winning shot of the same hop passes the log untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/levels/binary_play.h"
#include "tests/levels/world1_script_replay.h"
#include "tests/support/headless_game.h"

namespace {

struct WrongTurn {
  const char* name;
  int level;
  int shot;    // the shot of the winning script, counted from 1
  int frames;  // how far it is moved, earlier (negative) or later
};

void PrintTo(const WrongTurn& w, std::ostream* os) { *os << w.name; }

const WrongTurn kWrongTurns[] = {
    {"Level1Vossik2ShootsUpUnderLog1", 1, 2, -10},
    {"Level1Vossik6ShootsUpIntoTheLidOfLog2", 1, 6, 10},
    {"Level2Vossik5TurnsRightIntoLog2", 2, 5, -7},
    {"Level2Vossik6SweepsUpIntoLog3", 2, 6, -12},
    {"Level2Sweep9ShootsUpIntoLog4", 2, 9, -12},
};

/// The winning script's inputs up to `shot`, that one moved by `frames` frames; nothing after.
std::string playUpTo(int level, int shot, int frames) {
  auto lines = pvtest::scriptLines(pvtest::readFile(pvtest::slotScriptFile(2, level)));
  lines.resize(std::min<std::size_t>(lines.size(), shot));
  if (!lines.empty()) lines.back().ms = pvtest::msOfFrame(pvtest::frameOfMs(lines.back().ms) + frames);
  return pvtest::scriptText(lines);
}

struct Flight {
  bool bounced = false, caught = false, lost = false;
};

/// What the last shot of a play met: sounds after the last blast.
Flight flightOf(const pvtest::BinaryResult& r) {
  long long shotAt = -1;
  for (const auto& e : r.eventsOf("sound"))
    if (e["file"] == "blast.mp3") shotAt = e["t"].get<long long>();
  Flight f;
  for (const auto& e : r.eventsOf("sound")) {
    if (e["t"].get<long long>() < shotAt) continue;
    f.bounced |= e["file"] == "bounce.wav" && e["channel"] == 7;
    f.caught |= e["file"] == "enter.wav";
    f.lost |= e["file"] == "lose.mp3";
  }
  return f;
}

pvtest::BinaryResult play(const WrongTurn& w, int frames, const pvtest::TempDir& dir, const std::string& tag) {
  pvtest::BinaryRun run;
  run.scene = "game2";
  run.world = 2;
  run.level = w.level;
  run.script = playUpTo(w.level, w.shot, frames);
  run.dataDir = dir.path() + "/data-" + tag;
  run.workDir = dir.path();
  run.tag = tag;
  run.untilMs = pvtest::lastScriptMs(run.script) + 3000;
  return pvtest::runBinary(run);
}

class World2StillLog : public ::testing::TestWithParam<WrongTurn> {};

TEST_P(World2StillLog, TheWrongTurnStrikesItAndTheWinningShotPassesIt) {
  const WrongTurn& w = GetParam();
  pvtest::TempDir dir;

  const pvtest::BinaryResult wrong = play(w, w.frames, dir, "wrong");
  ASSERT_TRUE(wrong.exitedCleanly) << wrong.errors;
  const Flight off = flightOf(wrong);
  EXPECT_TRUE(off.bounced) << "the shot " << w.frames << " frames off meets no log";
  EXPECT_FALSE(off.caught);
  EXPECT_TRUE(off.lost);

  const pvtest::BinaryResult right = play(w, 0, dir, "right");
  ASSERT_TRUE(right.exitedCleanly) << right.errors;
  const Flight on = flightOf(right);
  EXPECT_FALSE(on.bounced) << "the winning shot strikes a log";
  EXPECT_TRUE(on.caught);
  EXPECT_FALSE(on.lost);
}

INSTANTIATE_TEST_SUITE_P(Levels, World2StillLog, ::testing::ValuesIn(kWrongTurns),
                         [](const ::testing::TestParamInfo<WrongTurn>& p) { return std::string(p.param.name); });

}  // namespace
