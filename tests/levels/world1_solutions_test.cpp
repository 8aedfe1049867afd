// Every world 1 level's stored winning script, replayed by the game binary from a fresh data
// folder: it must reach the win screen and store its score.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/slot_plan.h"
#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;


std::string scriptOf(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "w1-l%02d.script", level);
  return std::string(PV_SOURCE_DIR) + "/levels/data/world1/solutions/" + name;
}

class World1Solution : public ::testing::TestWithParam<int> {};

TEST_P(World1Solution, ReplayedByTheGameItWinsAndStoresItsScore) {
  const int level = GetParam();
  const std::string script = scriptOf(level);
  ASSERT_TRUE(fs::exists(script)) << "level " << level << " has no winning script " << script;
  pvtest::TempDir dir;
  const std::string data = dir.path() + "/data", events = dir.path() + "/events.jsonl";
  const std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + pvtest::gameBinary() +
                          "' --headless --start game1 --world 1 --level " + std::to_string(level) + " --script '" +
                          script + "' --data-dir '" + data + "' --events '" + events + "' 2>'" + dir.path() + "/err.txt'";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;

  const std::string key = "World1x" + std::to_string(level);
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

INSTANTIATE_TEST_SUITE_P(World1, World1Solution, ::testing::ValuesIn(pv::vossikSlots()),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

}  // namespace
