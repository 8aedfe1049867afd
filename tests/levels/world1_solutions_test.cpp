// Every stored winning script, replayed by the game binary from a fresh data folder: every
// level of world 1 and every world 3 level laid out so far must reach the win screen and
// store its score.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/slot_plan.h"
#include "tests/levels/world1_script_replay.h"
#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;

struct WorldLevel {
  int world, level;
};

std::vector<WorldLevel> provedLevels() {
  std::vector<WorldLevel> out;
  for (int level : pv::vossikSlots()) out.push_back({1, level});
  for (int level : pvtest::levelsWithScripts(3)) out.push_back({3, level});
  return out;
}

class World1Solution : public ::testing::TestWithParam<WorldLevel> {};

TEST_P(World1Solution, ReplayedByTheGameItWinsAndStoresItsScore) {
  const int world = GetParam().world, level = GetParam().level;
  const std::string script = pvtest::worldScript(world, level);
  ASSERT_TRUE(fs::exists(script)) << "level " << level << " has no winning script " << script;
  pvtest::TempDir dir;
  const std::string data = dir.path() + "/data";
  const pvtest::Replay r = pvtest::replayLevel(level, pvtest::readFile(script), world, data);
  ASSERT_TRUE(r.exitedCleanly) << "level " << level << ": the game did not end cleanly";
  const std::string key = "World" + std::to_string(world) + "x" + std::to_string(level);
  EXPECT_FALSE(r.lost) << "level " << level << ": the replay lost a hop";
  EXPECT_GE(r.stored, 6000) << "level " << level << ": no score of two stars or more stored under " << key;
  // the store says so too, read straight from its file
  const auto box = pvtest::readBoxFile(data, "scores");
  const auto it = box.find(key);
  ASSERT_NE(it, box.end()) << "level " << level;
  EXPECT_EQ(it->second, r.stored);
}

INSTANTIATE_TEST_SUITE_P(Worlds, World1Solution, ::testing::ValuesIn(provedLevels()),
                         [](const ::testing::TestParamInfo<WorldLevel>& p) {
                           return "World" + std::to_string(p.param.world) + "Level" + std::to_string(p.param.level);
                         });

}  // namespace
