// The rules that worlds 2 and 3 share, played headless: the bounce takes channels 7 and 6
// in turn, a free flight is lost at the second tick of its five, and the layouts' black-hole
// records are checked as they are read.
#include <gtest/gtest.h>

#include "levels/world_theme.h"
#include "tests/levels/level_test_support.h"

namespace {

using pv::levels::LevelLayout;
using pvtest::LevelRun;

// The parameter is the world number, handed to `LevelRun` so that the same layout is played under
// each world.
class SharedRules : public ::testing::TestWithParam<int> {};

TEST_P(SharedRules, TheFirstThreeBouncesSoundOnChannelsSevenSixSeven) {
  // Declared before the run, so the folder is destroyed after the game that uses it.
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::betweenWalls(), dir, GetParam());
  const double shot = run.fireWhenArmed();
  // Stops 100 ms short of the two seconds at which the next test expects the flight to be lost.
  run.game().runUntil(shot + 1900);
  std::vector<int> channels;
  for (const auto& e : run.game().eventsOf("sound"))
    if (e["file"] == "bounce.wav") channels.push_back(e["channel"].get<int>());
  // Must be fatal, as the next line copies three elements; bounces after the third are ignored.
  ASSERT_GE(channels.size(), 3u);
  EXPECT_EQ(std::vector<int>(channels.begin(), channels.begin() + 3), (std::vector<int>{7, 6, 7}));
}

TEST_P(SharedRules, AFlightWithoutCatchBalloonOrHoleIsLostTwoSecondsAfterTheShot) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::betweenWalls(), dir, GetParam());
  const double shot = run.fireWhenArmed();
  // Checks one thirtieth of a second before the mark, about 1966.7 ms after the shot, then at 2000
  // ms. The pair pins the loss to that last step: earlier fails the first check, later fails the
  // second.
  run.game().runUntil(shot + 2000 - 1000.0 / 30.0);
  EXPECT_FALSE(run.level().lossPanel().shown());
  run.game().runUntil(shot + 2000);
  EXPECT_TRUE(run.level().lossPanel().shown());
}

INSTANTIATE_TEST_SUITE_P(Worlds, SharedRules, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& p) { return "world" + std::to_string(p.param); });

// One black-hole list and the outcome of reading it. `holes` is raw JSON pasted into the layout
// text, and `message` is the start of the expected error.
struct HoleFault {
  const char* name;
  int world;
  const char* holes;
  const char* message;  // empty: reads without fault
};

void PrintTo(const HoleFault& f, std::ostream* os) { *os << f.name; }

class BlackHoleRecords : public ::testing::TestWithParam<HoleFault> {};

TEST_P(BlackHoleRecords, AreReadPairByPairInWorldTwoOnly) {
  const HoleFault& f = GetParam();
  std::string text = R"({"vossiks": [)";
  // Ten vossiks 150 apart, from y 280 up to -1070, with the banana 130 above the last. This part
  // stays the same in every case, so only the black holes and the world differ.
  for (int i = 0; i < 10; ++i) text += std::string(i ? "," : "") + R"({"x": 240, "y": )" + std::to_string(280 - 150 * i) +
                                       R"(, "rotation": 0, "rotateTo": 0, "vossikType": 9})";
  text += R"(], "banana": {"x": 240, "y": -1200}, "blackHoles": )" + std::string(f.holes) + "}";
  std::string error;
  const auto L = pv::levels::parseLevelLayout(text, "h.json", error, &pv::levels::worldTheme(f.world));
  if (std::string(f.message).empty()) {
    ASSERT_TRUE(L) << error;
    EXPECT_EQ(L->blackHoles.size(), 2u);
  } else {
    EXPECT_FALSE(L);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The stray key case relies on it, naming just the key's path and leaving the wording after it
    // open.
    EXPECT_EQ(error.rfind(f.message, 0), 0u) << error;
  }
}

// Worlds 1 and 3 are given an empty array, which shows that the key's presence alone is refused
// there. The exit-first and wrong-number cases each break one rule of a pair: its order, and the
// number both ends share.
INSTANTIATE_TEST_SUITE_P(
    Faults, BlackHoleRecords,
    ::testing::Values(
        HoleFault{"APair", 2, R"([{"x": 1, "y": 2, "myName": "BlackHole", "myID": 1}, {"x": 3, "y": 4, "myName": "BlackHole2", "myID": 1}])", ""},
        HoleFault{"WorldOne", 1, R"([])", "h.json: blackHoles: world 1 has no black holes"},
        HoleFault{"WorldThree", 3, R"([])", "h.json: blackHoles: world 3 has no black holes"},
        HoleFault{"ALoneEntry", 2, R"([{"x": 1, "y": 2, "myName": "BlackHole", "myID": 1}])", "h.json: blackHoles: a level has up to three pairs"},
        HoleFault{"ExitFirst", 2, R"([{"x": 1, "y": 2, "myName": "BlackHole2", "myID": 1}, {"x": 3, "y": 4, "myName": "BlackHole", "myID": 1}])", "h.json: blackHoles[0].myName: must be \"BlackHole\""},
        HoleFault{"WrongNumber", 2, R"([{"x": 1, "y": 2, "myName": "BlackHole", "myID": 1}, {"x": 3, "y": 4, "myName": "BlackHole2", "myID": 2}])", "h.json: blackHoles[1].myID: must be 1"},
        HoleFault{"StrayKey", 2, R"([{"x": 1, "y": 2, "myName": "BlackHole", "myID": 1, "r": 3}, {"x": 3, "y": 4, "myName": "BlackHole2", "myID": 1}])", "h.json: blackHoles[0].r"}),
    [](const ::testing::TestParamInfo<HoleFault>& p) { return std::string(p.param.name); });

}  // namespace
