// Every world 2 level's stored winning script, replayed by the game binary from a fresh data
// folder: it wins as it stands, and still wins with any one input moved a frame earlier or
// later together with every input after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/slot_plan.h"
#include "tests/levels/world1_script_replay.h"
#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWorld = 2;

/// A slot of world 2 without a layout yet plays the practice level: it has nothing to replay.
bool laidOut(int slot) {
  char name[48];
  std::snprintf(name, sizeof name, "/levels/data/world2/level%02d.json", slot);
  return fs::exists(std::string(PV_SOURCE_DIR) + name);
}

/// The stored score of a replay, or -1 when the level was lost, nothing above the start-up's
/// 0 was stored or the game did not end cleanly.
long long score(const pvtest::Replay& r) { return r.won() ? r.stored : -1; }

class World2Solution : public ::testing::TestWithParam<int> {};

TEST_P(World2Solution, ReplayedByTheGameItWinsAlsoAFrameEitherWay) {
  const int level = GetParam();
  if (!laidOut(level)) GTEST_SKIP() << "level " << level << " is not laid out yet";
  const std::string script = pvtest::worldScript(kWorld, level);
  ASSERT_TRUE(fs::exists(script)) << "level " << level << " has no winning script " << script;
  pvtest::TempDir dir;
  const std::string data = dir.path() + "/data-as-is";
  const long long won = score(pvtest::replayLevel(level, pvtest::readFile(script), kWorld, data));
  EXPECT_GE(won, 6000) << "level " << level << ": the script as it stands does not win";
  const auto box = pvtest::readBoxFile(data, "scores");
  const auto it = box.find("World2x" + std::to_string(level));
  ASSERT_NE(it, box.end());
  EXPECT_EQ(it->second, won);

  const auto lines = pvtest::scriptLines(pvtest::readFile(script));
  const std::size_t inputs = pvtest::playerInputs(lines).size();
  for (std::size_t k = 0; k < inputs; ++k) {
    for (int frames : {-1, 1}) {
      const auto moved = pvtest::scriptText(pvtest::shiftedFrom(lines, k, frames));
      EXPECT_GT(score(pvtest::replayLevel(level, moved, kWorld)), 0)
          << "level " << level << ": input " << k + 1 << " a frame " << (frames < 0 ? "early" : "late") << " loses";
    }
  }
}

/// The script's touches besides the fire button, each as the lines it takes: a tap is one
/// line (a pop, or one turn of a log), a drag is its finger's lines from down to up.
std::vector<std::vector<std::size_t>> touchesOf(const std::vector<pvtest::ScriptLine>& lines) {
  std::vector<std::vector<std::size_t>> touches;
  for (const pvtest::PlayerInput& in : pvtest::playerInputs(lines))
    if (!lines[in.lines.front()].isFire()) touches.push_back(in.lines);
  return touches;
}

TEST_P(World2Solution, ATouchThePlayNeedsCannotBeLeftOut) {
  const int level = GetParam();
  if (!laidOut(level)) GTEST_SKIP() << "level " << level << " is not laid out yet";
  const std::string script = pvtest::worldScript(kWorld, level);
  ASSERT_TRUE(fs::exists(script));
  const auto lines = pvtest::scriptLines(pvtest::readFile(script));
  for (const auto& touch : touchesOf(lines)) {
    // every input but the fire button (a pop, a turn, a drag) is there because the play needs it
    std::vector<pvtest::ScriptLine> without;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (std::find(touch.begin(), touch.end(), i) == touch.end()) without.push_back(lines[i]);
    // a play that is not won stores no score above 0, whether or not its loss has come yet
    const pvtest::ScriptLine& first = lines[touch.front()];
    EXPECT_LE(score(pvtest::replayLevel(level, pvtest::scriptText(without), kWorld)), 0)
        << "level " << level << " still wins without \"at " << first.ms << " " << first.command << first.rest << "\"";
  }
}

TEST(World2Solutions, ADragIsOneTouchAndEveryTapIsItsOwn) {
  const auto lines = pvtest::scriptLines(
      "# a comment\nat 100 tap 420 260\nat 200 tap 35 139\nat 300 down 1 50 60\nat 333 move 1 60 60\n"
      "at 366 up 1 70 60\nat 400 tap 35 139\nat 500 tap 420 260\n");
  EXPECT_EQ(touchesOf(lines), (std::vector<std::vector<std::size_t>>{{1}, {2, 3, 4}, {5}}));
}
INSTANTIATE_TEST_SUITE_P(World2, World2Solution, ::testing::ValuesIn(pv::vossikSlots()),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

}  // namespace
