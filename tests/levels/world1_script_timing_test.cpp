// World 1's winning scripts, and world 3's so far, as a player who is off by a frame plays them: every input (a
// FIRE tap, a tap on a log or a balloon, a drag) moved one frame earlier or later, with
// every input after it moved the same way, still wins when the game binary replays it.
// And where a level's play needs a touch, the script without its touches loses. The shift
// replays are many, so the sanitizer build leaves them to the release build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/world1_script_replay.h"

namespace {

const int kWorld1Levels[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23};

std::vector<pvtest::ScriptLine> linesOf(int level, int world = 1) {
  return pvtest::scriptLines(pvtest::readFile(pvtest::worldScript(world, level)));
}

struct WorldLevel {
  int world, level;
};

std::vector<WorldLevel> provedLevels() {
  std::vector<WorldLevel> out;
  for (int level : kWorld1Levels) out.push_back({1, level});
  for (int level : pvtest::levelsWithScripts(3)) out.push_back({3, level});
  return out;
}

bool touchesBesidesFire(const std::vector<pvtest::ScriptLine>& lines) {
  for (const auto& l : lines)
    if (!l.isFire()) return true;
  return false;
}

class World1Timing : public ::testing::TestWithParam<WorldLevel> {};

TEST_P(World1Timing, EveryInputAFrameEarlierOrLaterStillWins) {
#ifdef PV_SANITIZED_BUILD
  GTEST_SKIP() << "some five hundred replays: run in the release build";
#endif
  const int world = GetParam().world, level = GetParam().level;
  const auto lines = linesOf(level, world);
  const auto inputs = pvtest::playerInputs(lines);
  ASSERT_GE(inputs.size(), 10u) << "level " << level << ": a script fires at least ten times";
  for (std::size_t i = 0; i < inputs.size(); ++i)
    for (int d : {-1, 1}) {
      const auto r = pvtest::replayLevel(level, pvtest::scriptText(pvtest::shiftedFrom(lines, i, d)), world);
      EXPECT_TRUE(r.won()) << "level " << level << ": input " << i + 1 << " (line \"at " << lines[inputs[i].lines[0]].ms
                           << " " << lines[inputs[i].lines[0]].command << lines[inputs[i].lines[0]].rest
                           << "\") and those after it a frame " << (d < 0 ? "earlier" : "later") << " lose";
    }
}

TEST_P(World1Timing, APlayThatNeedsATouchLosesWithoutIt) {
  const int world = GetParam().world, level = GetParam().level;
  const auto lines = linesOf(level, world);
  if (!touchesBesidesFire(lines)) GTEST_SKIP() << "level " << level << " is won by FIRE alone";
  std::vector<pvtest::ScriptLine> fireOnly;
  for (const auto& l : lines)
    if (l.isFire()) fireOnly.push_back(l);
  const auto r = pvtest::replayLevel(level, pvtest::scriptText(fireOnly), world);
  EXPECT_FALSE(r.won()) << "level " << level << ": the script wins without its touches";
  EXPECT_TRUE(r.lost) << "level " << level << ": without its touches the play should end on the loss screen";
}

TEST(World1Touches, TheHintLevelsAndAtLeastTenLevelsArePlayedWithATouch) {
  int touching = 0;
  for (int level : kWorld1Levels) {
    const bool touches = touchesBesidesFire(linesOf(level));
    touching += touches;
    if (level == 4 || level == 7 || level == 9) {
      EXPECT_TRUE(touches) << "level " << level << " teaches a touch on its hint card and its play makes it";
    }
  }
  EXPECT_GE(touching, 10) << "levels whose winning play touches a log or a balloon";
}

INSTANTIATE_TEST_SUITE_P(Worlds, World1Timing, ::testing::ValuesIn(provedLevels()),
                         [](const ::testing::TestParamInfo<WorldLevel>& p) {
                           return "World" + std::to_string(p.param.world) + "Level" + std::to_string(p.param.level);
                         });

}  // namespace
