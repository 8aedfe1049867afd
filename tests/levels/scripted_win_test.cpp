/*
 * Plays a straight ten-shot climb twice: first in process to record when each shot is touched,
 * then in the real game binary, which replays those times from an input script. The second run is
 * judged only by its exit code, its event log and the scores box it leaves on disk. The replay
 * fits only because both runs use the same layout, world, slot and seed 7.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/levels/level_test_support.h"

namespace {

namespace fs = std::filesystem;
using pvtest::LevelRun;

/// The times at which a player who fires as soon as the button is armed touches it.
std::vector<double> shotTimesOfTheClimb() {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  // The first shot is timed by hand because the aim is still sweeping; the later ones need only an
  // armed button.
  std::vector<double> shots{run.fireAt(1500 + 1000.0 / 30.0)};
  for (int hop = 2; hop <= 10; ++hop) {
    while (run.level().currentVossik() < hop && run.now() < 60000) run.game().runFrames(1);
    shots.push_back(run.fireWhenArmed());
  }
  return shots;
}

TEST(ScriptedWin, TheGameBinaryWinsTheClimbFromAnInputScript) {
  const std::vector<double> shots = shotTimesOfTheClimb();
  ASSERT_EQ(shots.size(), 10u);

  pvtest::TempDir dir;
  // a levels folder of the game's form, holding the climb as slot 4
  const fs::path levels = fs::path(dir.path()) / "levels";
  fs::create_directories(levels / "data" / "world1");
  fs::copy_file(pvtest::levelTestData() + "/column.json", levels / "data" / "world1" / "level04.json");
  const std::string script = dir.path() + "/climb.script";
  {
    // The inner braces close the stream, so the script is fully written before the game starts.
    std::ofstream out(script);
    out << "# fire as soon as the button is armed, ten times\n";
    // Rounds to the nearest whole millisecond: 1533.33 becomes 1533.
    for (double t : shots) out << "at " << static_cast<long long>(t + 0.5) << " tap 420 260\n";
    out << "at " << static_cast<long long>(shots.back() + 5000) << " quit\n";
  }
  const std::string events = dir.path() + "/events.jsonl";
  const std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + pvtest::gameBinary() + "' --data '" +
                          levels.string() + "' --headless --data-dir '" + dir.path() + "/data' --start game1 --world 1 --level 4 --seed 7 --script '" + script +
                          "' --events '" + events + "' 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);

  std::ifstream in(events);
  std::string line;
  // Stays -1 if no store event for the slot is logged.
  long long best = -1;
  int chimes = 0;
  while (std::getline(in, line)) {
    const auto e = nlohmann::json::parse(line);
    if (e["ev"] == "store" && e["key"] == "World1x4") best = e["value"].get<long long>();
    if (e["ev"] == "sound" && e["file"] == "enter.wav") ++chimes;
  }
  EXPECT_EQ(best, 10000);
  EXPECT_EQ(chimes, 9 + 3);  // nine catches and three stars
  EXPECT_EQ(pvtest::readBoxFile(dir.path() + "/data", "scores").at("World1x4"), 10000);
}

}  // namespace
