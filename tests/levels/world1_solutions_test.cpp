// Every stored winning script, replayed by the game binary from a fresh data folder: every
// level of world 1 and every world 3 level laid out so far must reach the win screen and
// store its score.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/slot_plan.h"
#include "tests/levels/world1_script_replay.h"
#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;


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
  const std::string data = dir.path() + "/data", events = dir.path() + "/events.jsonl";
  const std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + pvtest::gameBinary() +
                          "' --headless --start game" + std::to_string(world) + " --world " + std::to_string(world) + " --level " + std::to_string(level) + " --script '" +
                          script + "' --data-dir '" + data + "' --events '" + events + "' 2>'" + dir.path() + "/err.txt'";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;

  const std::string key = "World" + std::to_string(world) + "x" + std::to_string(level);
  long long stored = -1;
  bool lost = false;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const json e = json::parse(line);
    if (e["ev"] == "store" && e["key"] == key) stored = e["value"].get<long long>();
    if (e["ev"] == "sound" && e["file"] == "lose.mp3") lost = true;
  }
  EXPECT_FALSE(lost) << "level " << level << ": the replay lost a hop";
  EXPECT_GE(stored, 6000) << "level " << level << ": no score of two stars or more stored under " << key;
  // the store says so too, read straight from its file
  const auto box = pvtest::readBoxFile(data, "scores");
  const auto it = box.find(key);
  ASSERT_NE(it, box.end()) << "level " << level;
  EXPECT_EQ(it->second, stored);
}

INSTANTIATE_TEST_SUITE_P(Worlds, World1Solution, ::testing::ValuesIn(provedLevels()),
                         [](const ::testing::TestParamInfo<WorldLevel>& p) {
                           return "World" + std::to_string(p.param.world) + "Level" + std::to_string(p.param.level);
                         });

}  // namespace
