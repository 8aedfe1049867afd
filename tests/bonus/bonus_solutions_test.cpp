// Every rocket course's stored winning script, replayed by the game binary from a fresh
// data folder: it must reach the finish line without a log and store its score.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Course {
  int world, slot;
};
// Each pair becomes one test, and the pair also makes the test's name, so a duplicate entry would
// clash.
const Course kCourses[] = {{1, 6}, {1, 12}, {1, 18}, {2, 6}, {2, 12}, {2, 18}, {3, 6}, {3, 12}, {3, 18}};

class BonusSolution : public ::testing::TestWithParam<Course> {};

TEST_P(BonusSolution, ReplayedByTheGameItWinsAndStoresItsScore) {
  const Course c = GetParam();
  char name[32];
  // The slot is padded to two digits here: world 1, slot 6 gives w1-l06.script.
  std::snprintf(name, sizeof name, "w%d-l%02d.script", c.world, c.slot);
  const std::string script =
      std::string(PV_SOURCE_DIR) + "/levels/data/world" + std::to_string(c.world) + "/solutions/" + name;
  ASSERT_TRUE(fs::exists(script)) << "no winning script " << script;
  pvtest::TempDir dir;
  const std::string data = dir.path() + "/data", events = dir.path() + "/events.jsonl";
  // The dummy SDL drivers let the game run without a screen or sound device, and its stderr goes
  // to err.txt in the temporary folder.
  const std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + pvtest::gameBinary() +
                          "' --headless --start fire" + std::to_string(c.world) + " --world " +
                          std::to_string(c.world) + " --level " + std::to_string(c.slot) + " --script '" + script +
                          "' --data-dir '" + data + "' --events '" + events + "' 2>'" + dir.path() + "/err.txt'";
  const int rc = std::system(cmd.c_str());
  // std::system returns a wait status, so WEXITSTATUS means something only once WIFEXITED holds.
  // Stopping here keeps the test from judging the events of a failed run.
  ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;

  // Unlike the script's name, the key has no padding: World1x6.
  const std::string key = "World" + std::to_string(c.world) + "x" + std::to_string(c.slot);
  // Stays -1 if no store event matches, which then fails the score check below.
  long long stored = -1;
  bool hitLog = false, won = false;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const json e = json::parse(line);
    // Stores at time 0 don't count, and of several later ones the last wins.
    if (e["ev"] == "store" && e["key"] == key && e["t"].get<long long>() > 0) stored = e["value"].get<long long>();
    if (e["ev"] == "sound" && e["file"] == "bounce.wav") hitLog = true;
    if (e["ev"] == "sound" && e["file"] == "pimlet2.mp3") won = true;
  }
  EXPECT_FALSE(hitLog) << "the flight touched a log";
  EXPECT_TRUE(won);
  // a good player takes most of the bananas
  EXPECT_GE(stored, 21 * 250) << "no score of most of the bananas stored under " << key;
  // Read after the game has exited, so it checks what reached the disk against the value in the
  // event.
  const auto box = pvtest::readBoxFile(data, "scores");
  ASSERT_NE(box.find(key), box.end());
  EXPECT_EQ(box.at(key), stored);
}

INSTANTIATE_TEST_SUITE_P(Courses, BonusSolution, ::testing::ValuesIn(kCourses), [](const auto& p) {
  return "World" + std::to_string(p.param.world) + "Slot" + std::to_string(p.param.slot);
});

}  // namespace
