// Each world dresses its rocket course from its theme file: music, background, scenery,
// rocket, logs and their alpha, and the ambient effect.
#include <gtest/gtest.h>

#include "tests/bonus/bonus_test_support.h"

namespace {

using nlohmann::json;
using pvtest::BonusRun;
using pvtest::TempDir;
using pvtest::TestCourse;

// What one world must show; clouds and flakes are numbers of pictures, and 0 means the effect must
// be absent.
struct Dress {
  int world;
  const char* music;
  double volume;
  const char* background;
  const char* scenery;
  double sceneryY, sceneryHeight;
  const char* rocket;
  const char* longLog;
  const char* shortLog;
  double logAlpha;
  std::size_t clouds, flakes;
};

const Dress kWorlds[] = {
    {1, "level1.mp3", 0.3, "IMAGES/bg.jpg", "IMAGES/bgnew.png", 100, 450, "IMAGES/pimletfire.png",
     "IMAGES/firelog.png", "IMAGES/log.png", 1, 2, 0},
    {2, "level2.mp3", 0.5, "IMAGES/bgb.jpg", "IMAGES/bgnew2.png", 150, 350, "IMAGES/pimletfire2.png",
     "IMAGES/firelog2.png", "IMAGES/logb.png", 1, 0, 0},
    {3, "level3.mp3", 0.4, "IMAGES/bgc.jpg", "IMAGES/bgnew3.png", 150, 350, "IMAGES/pimletfire3.png",
     "IMAGES/firelog3.png", "IMAGES/logc.png", 0.7, 0, 18},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Dress.
// Without it, a failure would print the struct as raw bytes.
void PrintTo(const Dress& d, std::ostream* os) { *os << "world " << d.world; }

class BonusWorld : public ::testing::TestWithParam<Dress> {};

// Matches the whole image name; nodes without an image count as "" and so drop out.
std::vector<json> pictures(BonusRun& run, const std::string& file) {
  return pvtest::findNodes(run.game().dump(), [&](const json& j) { return j.value("image", "") == file; });
}

// rfind with position 0 can match only at the start, which makes it a prefix test.
std::size_t picturesStarting(BonusRun& run, const std::string& prefix) {
  return pvtest::findNodes(run.game().dump(), [&](const json& j) {
           return j.value("image", "").rfind(prefix, 0) == 0;
         }).size();
}

TEST_P(BonusWorld, IsDressedFromItsThemeFile) {
  const Dress& d = GetParam();
  TempDir dir;
  TestCourse course = TestCourse::column();
  // One log of each kind, so that both log pictures of the theme appear in a single run.
  course.logs = R"([{"kind": "LongLog", "x": 240, "y": -600}, {"kind": "ShortLog", "x": 100, "y": -900}])";
  BonusRun run(dir, d.world, 6, &course);
  // Two frames are about 67 ms, far short of the launch at 6500 ms, so the course is looked at
  // before the flight.
  run.game().runFrames(2);

  const auto music = run.sounds(d.music);
  // Fatal, because music[0] below needs an entry.
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0]["channel"], 3);
  EXPECT_EQ(music[0]["loops"], -1);
  // Other volume events may be logged too, so one exact match on channel 3 is enough.
  bool volumeSet = false;
  for (const auto& v : run.game().eventsOf("volume"))
    volumeSet = volumeSet || (v["channel"] == 3 && v["value"].get<double>() == d.volume);
  EXPECT_TRUE(volumeSet);

  const auto background = pictures(run, d.background);
  ASSERT_EQ(background.size(), 1u);
  EXPECT_EQ(background[0]["sx"], 240);
  EXPECT_EQ(background[0]["sy"], 160);
  const auto scenery = pictures(run, d.scenery);
  ASSERT_EQ(scenery.size(), 1u);
  EXPECT_EQ(scenery[0]["sy"], d.sceneryY);
  EXPECT_EQ(scenery[0]["height"], d.sceneryHeight);

  EXPECT_EQ(run.rocketNode()["image"], d.rocket);
  const auto logs = run.named("Log");
  ASSERT_EQ(logs.size(), 2u);
  // The dump must list the logs in course order: the long one written first, then the short one.
  EXPECT_EQ(logs[0]["image"], d.longLog);
  EXPECT_EQ(logs[1]["image"], d.shortLog);
  for (const auto& l : logs) EXPECT_DOUBLE_EQ(l["alpha"].get<double>(), d.logAlpha);

  EXPECT_EQ(pictures(run, "IMAGES/clouds.png").size(), d.clouds);
  // Counted by prefix, so flakes may use different pictures whose names start alike. World 3
  // expects 18 in all.
  EXPECT_EQ(picturesStarting(run, "IMAGES/snow"), d.flakes);
}

INSTANTIATE_TEST_SUITE_P(Worlds, BonusWorld, ::testing::ValuesIn(kWorlds),
                         [](const auto& p) { return "World" + std::to_string(p.param.world); });

}  // namespace
