// The intros of worlds 2 and 3 through the game binary, left to run or skipped: each ends in
// its world's vossik scene at level 1, with that level's real layout built and the world's
// level music playing.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/levels/binary_play.h"
#include "tests/support/headless_game.h"

namespace {

using nlohmann::json;

struct Intro {
  int world;
  const char* intro;
  const char* level;
  long long endMs;  // when the intro left alone ends
};
void PrintTo(const Intro& i, std::ostream* os) { *os << i.intro; }
const Intro kIntros[] = {{2, "intro2", "game2", 15000}, {3, "intro3", "game3", 15500}};

constexpr long long kSkipAtMs = 2000;
const char* const kSkipButton = "440 280";  // bottom right

class IntroIntoLevel : public ::testing::TestWithParam<std::tuple<Intro, bool>> {};

TEST_P(IntroIntoLevel, EndsAtLevelOneWithItsLayoutBuiltAndItsMusicPlaying) {
  const auto [intro, skipped] = GetParam();
  pvtest::TempDir dir;
  pvtest::BinaryRun run{intro.intro, intro.world, 1, "", dir.path() + "/data", dir.path(), "intro"};
  const long long inLevelAt = skipped ? kSkipAtMs + 34 : intro.endMs;  // the frame after the tap
  const long long dumpAt = inLevelAt + 500;
  if (skipped) run.script += "at " + std::to_string(kSkipAtMs) + " tap " + kSkipButton + "\n";
  run.script += "at " + std::to_string(dumpAt) + " dump " + pvtest::runFile(run, "level.json") + "\n";
  run.script += "at " + std::to_string(dumpAt + 100) + " quit\n";
  const pvtest::BinaryResult r = pvtest::runBinary(run);
  ASSERT_TRUE(r.exitedCleanly) << r.errors;

  EXPECT_EQ(r.scenes(), (std::vector<std::string>{intro.intro, intro.level}));
  const long long levelAt = r.sceneAt(intro.level);
  EXPECT_NEAR(levelAt, inLevelAt, 34) << intro.level << " was put on screen at " << levelAt;

  // The layout of the world's real level 1: every vossik at its place and angle, the banana.
  const json layout = pvtest::readJsonFile(pvtest::slotLayoutFile(intro.world, 1));
  ASSERT_TRUE(layout.is_object());
  const json shown = pvtest::readJsonFile(pvtest::runFile(run, "level.json"));
  ASSERT_TRUE(shown.is_object()) << "no dump of the level";
  const auto vossiks = pvtest::findNodes(shown, [](const json& n) {
    return n.value("name", "").rfind("Vossik", 0) == 0;
  });
  ASSERT_EQ(vossiks.size(), layout["vossiks"].size());
  for (std::size_t i = 0; i < vossiks.size(); ++i) {
    const json& want = layout["vossiks"][i];
    const auto node = pvtest::findNodes(shown, [&](const json& n) { return n.value("name", "") == "Vossik" + std::to_string(i + 1); });
    ASSERT_EQ(node.size(), 1u) << "Vossik" << i + 1;
    EXPECT_NEAR(node[0]["x"].get<double>(), want["x"].get<double>(), 0.5) << "Vossik" << i + 1;
    EXPECT_NEAR(node[0]["y"].get<double>(), want["y"].get<double>(), 0.5) << "Vossik" << i + 1;
    if (i > 0) {  // the first one swings from the start; the others wait at their layout angle
      EXPECT_NEAR(node[0]["rotation"].get<double>(), want["rotation"].get<double>(), 0.5) << "Vossik" << i + 1;
    }
  }
  const auto banana = pvtest::findNodes(shown, [](const json& n) { return n.value("name", "") == "banana"; });
  ASSERT_EQ(banana.size(), 1u);
  EXPECT_NEAR(banana[0]["x"].get<double>(), layout["banana"]["x"].get<double>(), 0.5);
  EXPECT_NEAR(banana[0]["y"].get<double>(), layout["banana"]["y"].get<double>(), 0.5);

  // The world's level music, looping from the level's start, and nothing stopped it since.
  const json theme = pvtest::readJsonFile(pvtest::worldThemeFile(intro.world));
  std::size_t started = r.events.size();
  for (std::size_t i = 0; i < r.events.size() && started == r.events.size(); ++i) {
    const json& e = r.events[i];
    if (e["ev"] == "sound" && e["file"] == theme["levelMusicFile"] && e["loops"] == -1) started = i;
  }
  ASSERT_LT(started, r.events.size()) << theme["levelMusicFile"] << " did not start in " << intro.level;
  const json& music = r.events[started];
  const int channel = music["channel"];
  EXPECT_EQ(music["t"].get<long long>(), levelAt);
  bool volumeSet = false;
  for (const json& v : r.eventsOf("volume"))
    if (v["channel"] == channel && v["t"].get<long long>() == levelAt)
      volumeSet = std::abs(v["value"].get<double>() - theme["levelMusicVolume"].get<double>()) < 1e-9;
  EXPECT_TRUE(volumeSet) << "the music's volume";
  for (std::size_t i = started + 1; i < r.events.size(); ++i) {
    const json& e = r.events[i];
    const bool ends = e["ev"] == "stop" || e["ev"] == "fadeout" || e["ev"] == "sound";
    EXPECT_FALSE(ends && (e["channel"] == channel || e["channel"] == -1)) << "the music was cut by " << e.dump();
    EXPECT_FALSE(e["ev"] == "sound" && e["file"] == "intromusic.mp3") << "the intro's music came back";
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, IntroIntoLevel, ::testing::Combine(::testing::ValuesIn(kIntros), ::testing::Bool()),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).intro) + (std::get<1>(p.param) ? "Skipped" : "LeftToRun");
                         });

}  // namespace
