// The rules of a rocket course in play: bananas, logs and the finish line; what a win
// stores; the loss; and the ways out.
#include <gtest/gtest.h>

#include "tests/bonus/bonus_test_support.h"

namespace {

using nlohmann::json;
using pvtest::BonusRun;
using pvtest::TempDir;
using pvtest::TestCourse;

std::string scoreText(BonusRun& run) {
  auto t = pvtest::findNodes(run.game().dump(), [](const json& j) {
    return j.value("type", "") == "text" && j.value("text", "").rfind("SCORE: ", 0) == 0;
  });
  return t.empty() ? "" : t[0]["text"].get<std::string>();
}

std::vector<int> channels(const std::vector<json>& sounds) {
  std::vector<int> out;
  for (const auto& s : sounds) out.push_back(s["channel"].get<int>());
  return out;
}

/// A course whose bananas all stand at x, out of the rocket's way when x is far from 240.
TestCourse bananasAt(double x) {
  TestCourse c = TestCourse::column(x, 400);
  for (auto& b : c.bananas) b.first = x;
  return c;
}

TEST(BonusBananas, EachScores250AndChimesOnAlternatingChannels) {
  TempDir dir;
  TestCourse course = TestCourse::column(240, 150);
  BonusRun run(dir, 1, 6, &course);
  run.runToLaunch();
  // banana 1 meets the rocket's body about 58 launched frames after the Launch
  run.runLaunchedFrames(55);
  EXPECT_EQ(scoreText(run), "SCORE: 0");
  run.runLaunchedFrames(3);
  EXPECT_EQ(scoreText(run), "SCORE: 250");
  run.game().runUntil(BonusRun::launchedFrameMs(58) + 4000);
  const auto chimes = run.sounds("enter.wav");
  ASSERT_GE(chimes.size(), 4u);
  for (size_t i = 0; i < chimes.size(); ++i) EXPECT_EQ(chimes[i]["channel"], i % 2 == 0 ? 5 : 4) << "chime " << i + 1;
  EXPECT_EQ(scoreText(run), "SCORE: " + std::to_string(250 * chimes.size()));
  // the banana fades out, its body stays
  EXPECT_DOUBLE_EQ(run.named("banana").at(0)["alpha"].get<double>(), 0);
}

TEST(BonusBananas, WithSoundOffTheyScoreInSilence) {
  TempDir dir;
  TestCourse course = TestCourse::column(240, 150);
  BonusRun run(dir, 1, 6, &course, {{"SoundOn", false}});
  run.game().runUntil(BonusRun::launchedFrameMs(70));
  EXPECT_EQ(scoreText(run), "SCORE: 250");
  EXPECT_TRUE(run.game().eventsOf("sound").empty());
}

TestCourse logAcross(const std::string& logs) {
  TestCourse c = bananasAt(400);
  c.logs = logs;
  return c;
}
// A LongLog across the whole course at y -100: its lower edge meets the rocket's top at
// launched frame 90.
const char* kLogAcross = R"([{"kind": "LongLog", "x": 240, "y": -100, "rotation": 0}])";

TEST(BonusLogs, ALogSoundsVibratesPushesDownAndLoses2000MsLater) {
  TempDir dir;
  TestCourse course = logAcross(kLogAcross);
  BonusRun run(dir, 1, 6, &course);
  run.runToLaunch();
  run.runLaunchedFrames(89);
  EXPECT_TRUE(run.sounds("bounce.wav").empty());
  const size_t pulses = run.game().eventsOf("vibrate").size();
  run.runLaunchedFrames(1);
  const auto boing = run.sounds("bounce.wav");
  ASSERT_EQ(boing.size(), 1u);
  EXPECT_EQ(boing[0]["channel"], 8);
  const double hitAt = boing[0]["t"].get<double>();
  EXPECT_EQ(run.game().eventsOf("vibrate").size(), pulses + 1);
  // pushed down at about 8.7 points a frame, out through the bottom of the screen
  const double y0 = run.rocketNode()["y"].get<double>();
  run.runLaunchedFrames(10);
  const double y1 = run.rocketNode()["y"].get<double>();
  EXPECT_NEAR((y1 - y0) / 10, 8.7, 0.3);
  run.game().runUntil(hitAt + 1960);  // the last frame before
  EXPECT_TRUE(run.sounds("lose.mp3").empty());
  run.game().runUntil(hitAt + 2100);
  const auto lose = run.sounds("lose.mp3");
  ASSERT_EQ(lose.size(), 1u);
  EXPECT_NEAR(lose[0]["t"].get<double>(), hitAt + 2000, 1);
  EXPECT_EQ(lose[0]["channel"], 2);
  bool faded = false;
  for (const auto& e : run.game().eventsOf("fadeout")) faded = faded || (e["channel"] == 3 && e["ms"] == 500);
  EXPECT_TRUE(faded);
  // the loss screen with world 1's crying pimlet, and no guide offer in a rocket course
  const json tree = run.game().dump();
  EXPECT_FALSE(pvtest::nodesWithImage(tree, "IMAGES/pimletcry.png").empty());
  EXPECT_TRUE(pvtest::nodesWithImage(tree, "IMAGES/help.png").empty());
  // nothing stored
  for (const auto& e : run.game().eventsOf("store")) EXPECT_LT(e["t"].get<double>(), 100) << e.dump();
}

TEST(BonusLogs, TwoLogsGiveTwoSoundsTwoPulsesAndOneLoss) {
  TempDir dir;
  TestCourse course = logAcross(R"([{"kind": "LongLog", "x": 240, "y": -100, "rotation": 0},
                                    {"kind": "LongLog", "x": 100, "y": -100, "rotation": 0}])");
  BonusRun run(dir, 1, 6, &course);
  run.game().runUntil(BonusRun::launchedFrameMs(90) + 5000);
  EXPECT_EQ(channels(run.sounds("bounce.wav")), (std::vector<int>{8, 7}));
  int pulsesAtHit = 0;
  const double hitAt = run.sounds("bounce.wav")[0]["t"].get<double>();
  for (const auto& e : run.game().eventsOf("vibrate")) pulsesAtHit += e["t"].get<double>() == hitAt;
  EXPECT_EQ(pulsesAtHit, 2);
  EXPECT_EQ(run.sounds("lose.mp3").size(), 1u);
}

TEST(BonusLogs, AfterALogBananasNoLongerScore) {
  TempDir dir;
  // banana 1 in the rocket's way, banana 2 beside it a little above, the rest far off at
  // x 400; a log across the course between them
  TestCourse course = bananasAt(400);
  course.bananas[0] = {240, 60};
  course.bananas[1] = {330, 40};
  course.logs = R"([{"kind": "LongLog", "x": 240, "y": -10, "rotation": 0}])";
  BonusRun run(dir, 1, 6, &course);
  run.game().runUntil(BonusRun::launchedFrameMs(72));
  ASSERT_EQ(run.sounds("bounce.wav").size(), 1u);
  EXPECT_EQ(scoreText(run), "SCORE: 250");
  // pushed down, the rocket catches up with banana 2 from above while steering right
  run.game().down(1, 360, 220);
  run.runLaunchedFrames(20);
  const double x = run.rocketNode()["x"].get<double>(), y = run.rocketNode()["y"].get<double>();
  EXPECT_GT(x, 292);
  EXPECT_GT(y, 300);
  EXPECT_EQ(scoreText(run), "SCORE: 250");
  EXPECT_EQ(run.sounds("enter.wav").size(), 1u);
  run.game().runUntil(run.now() + 2500);
  EXPECT_TRUE(run.sounds("pimlet2.mp3").empty());
  EXPECT_EQ(run.sounds("lose.mp3").size(), 1u);
}

TEST(BonusLogs, RetryWhileALossIsPendingStartsCleanWithoutALossScreen) {
  TempDir dir;
  TestCourse course = logAcross(kLogAcross);
  BonusRun run(dir, 1, 6, &course);
  run.game().runUntil(BonusRun::launchedFrameMs(95));
  ASSERT_EQ(run.sounds("bounce.wav").size(), 1u);
  run.game().tap(20, 20);  // the score bar's retry
  run.game().runUntil(run.now() + 1200);
  EXPECT_EQ(run.game().sceneName(), "fire1");
  run.game().runUntil(run.now() + 3000);
  EXPECT_TRUE(run.sounds("lose.mp3").empty());
  EXPECT_TRUE(pvtest::nodesWithImage(run.game().dump(), "IMAGES/pimletcry.png").empty());
}

// ---- the win and what it stores ----

struct WinCase {
  const char* name;  // also the test's name
  double bananaX;      // 240: all 40 in the rocket's way; 400: none
  long long stored;    // the best score before
  long long expected;  // stored afterwards
  bool stores;
  int stars;
  const char* welldone;
};

class BonusWin : public ::testing::TestWithParam<WinCase> {};

TEST_P(BonusWin, StoresTheBestOnlyWhenAtLeastTheStoredOneAndNeverProgress) {
  const WinCase c = GetParam();
  TempDir dir;
  TestCourse course = bananasAt(c.bananaX);
  // with slot 1's key in place, start-up keeps the seeded best of slot 6
  BonusRun run(dir, 1, 6, &course, {{"World1x1", 0LL}, {"World1x6", c.stored}, {"World1", 9LL}});
  run.game().runUntil(BonusRun::launchedFrameMs(932) + 5000);
  ASSERT_EQ(run.sounds("pimlet2.mp3").size(), 1u);
  int stores = 0;
  for (const auto& e : run.game().eventsOf("store")) {
    if (e["t"].get<double>() < 100) continue;  // start-up's defaults
    EXPECT_EQ(e["key"], "World1x6") << "a win stores nothing but the slot's best";
    EXPECT_EQ(e["value"], c.expected);
    ++stores;
  }
  EXPECT_EQ(stores, c.stores ? 1 : 0);
  const auto box = pvtest::readBoxFile(dir.path() + "/data", "scores");
  EXPECT_EQ(box.at("World1x6"), c.expected);
  EXPECT_EQ(box.at("World1"), 9);
  const json tree = run.game().dump();
  EXPECT_FALSE(pvtest::nodesWithImage(tree, c.welldone).empty());
  int lit = 0;
  for (const auto& s : pvtest::nodesWithImage(tree, "IMAGES/star.png")) lit += s["alpha"].get<double>() == 1;
  EXPECT_EQ(lit, c.stars);
  const auto line = pvtest::findNodes(tree, [](const json& j) { return j.value("text", "").rfind("Level 6 - Score: ", 0) == 0; });
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0]["text"], "Level 6 - Score: " + std::to_string(c.bananaX == 240 ? 10000 : 0));
  // the smiling pimlet flew in from above the screen
  const auto smile = pvtest::nodesWithImage(tree, "IMAGES/pimletsmile.png");
  ASSERT_FALSE(smile.empty());
  EXPECT_DOUBLE_EQ(smile[0]["x"].get<double>(), 120);
  EXPECT_DOUBLE_EQ(smile[0]["y"].get<double>(), 100);
  EXPECT_DOUBLE_EQ(smile[0]["xScale"].get<double>(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BonusWin,
    ::testing::Values(WinCase{"AllFortyNewBest", 240, 0, 10000, true, 3, "IMAGES/welldone2.png"},
                      WinCase{"BelowTheStoredBest", 240, 12000, 12000, false, 3, "IMAGES/welldone1.png"},
                      WinCase{"NoBananaStoresZero", 400, 0, 0, true, 1, "IMAGES/welldone2.png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BonusWin, AWinWithoutABananaLeavesTheSlotUnwonOnTheGrid) {
  TempDir dir;
  TestCourse course = bananasAt(400);
  BonusRun run(dir, 1, 6, &course, {{"World1", 9LL}});
  run.game().runUntil(BonusRun::launchedFrameMs(932) + 6000);
  run.game().tap(140, 230);  // the win screen's menu button
  run.game().runUntil(run.now() + 2500);
  ASSERT_EQ(run.game().sceneName(), "selectlevel");
  // slot 6's tile: still the purple tile of a bonus slot without a best score, no stars
  const json tree = run.game().dump();
  const double x = 65 + 70 * 5, y = 100;
  bool purple = false, bonus = false;
  for (const auto& n : pvtest::findNodes(tree, [](const json& j) { return j.contains("image"); })) {
    if (n["sx"] != x || n["sy"] != y || n["alpha"].get<double>() == 0) continue;
    purple = purple || n["image"] == "IMAGES/levelpurple.png";
    bonus = bonus || n["image"] == "IMAGES/levelbonus.png";
  }
  EXPECT_TRUE(purple);
  EXPECT_FALSE(bonus);
}

// ---- the ways in and out ----

TEST(BonusRoutes, FromTheGridABonusTileOpensItsCourse) {
  for (int world : {1, 2, 3})
    for (int slot : {6, 12, 18}) {
      SCOPED_TRACE("world " + std::to_string(world) + " slot " + std::to_string(slot));
      TempDir dir;
      pvtest::seedBox(dir.path(), "scores", {{"World" + std::to_string(world), 19LL}});
      engine::RunOptions o;
      o.startScene = "selectlevel";
      o.world = world;
      pvtest::HeadlessGame g(dir.path(), o);
      g.runUntil(400);
      g.tap(65 + 70 * ((slot - 1) % 6), 100 + 60 * ((slot - 1) / 6));
      g.runUntil(g.now() + 1200);
      EXPECT_EQ(g.sceneName(), "fire" + std::to_string(world));
      const auto label = pvtest::findNodes(g.dump(), [&](const json& j) {
        return j.value("text", "") == "BONUS LEVEL: " + std::to_string(slot);
      });
      EXPECT_EQ(label.size(), 1u);
    }
}

TEST(BonusRoutes, TheRedirectAfterSlots5_11And17LeadsIntoTheCourse) {
  // "next" adds one to the slot and goes through "redir1"
  for (int world : {1, 2, 3})
    for (int slot : {6, 12, 18}) {
      SCOPED_TRACE("world " + std::to_string(world) + " slot " + std::to_string(slot));
      TempDir dir;
      engine::RunOptions o;
      o.startScene = "redir1";
      o.world = world;
      o.level = slot;
      pvtest::HeadlessGame g(dir.path(), o);
      g.runUntil(900);
      EXPECT_EQ(g.sceneName(), "redir1");
      g.runUntil(1600);
      EXPECT_EQ(g.sceneName(), "fire" + std::to_string(world));
    }
}

TEST(BonusRoutes, NextAfterACourseLeadsToTheFollowingVossikLevel) {
  TempDir dir;
  TestCourse course = bananasAt(240);
  BonusRun run(dir, 1, 6, &course);
  run.game().runUntil(BonusRun::launchedFrameMs(932) + 6000);
  run.game().tap(340, 230);  // the win screen's next button
  EXPECT_EQ(run.game().game().myLevel, 7);
  run.game().runUntil(run.now() + 300);
  EXPECT_EQ(run.game().sceneName(), "redir1");
  run.game().runUntil(run.now() + 1500);
  EXPECT_EQ(run.game().sceneName(), "game1");
}

TEST(BonusRoutes, EveryExitLeavesNothingOfTheCourseRunning) {
  struct Exit {
    const char* name;
    double x, y;
    bool pauseFirst;
    const char* scene;
  };
  for (const Exit e : {Exit{"score bar retry", 20, 20, false, "redir1"}, Exit{"pause menu", 170, 95, true, "redirmenu"},
                       Exit{"pause retry", 240, 95, true, "redir1"}}) {
    SCOPED_TRACE(e.name);
    TempDir dir;
    TestCourse course = TestCourse::column(240, 150);
    BonusRun run(dir, 2, 12, &course);
    run.game().runUntil(9000);
    const engine::OwnerId owner = run.scene().owner();
    if (e.pauseFirst) {
      run.game().tap(460, 20);
      run.game().runUntil(run.now() + 400);
    }
    run.game().tap(e.x, e.y);
    EXPECT_EQ(run.game().game().myLevel, 12);
    EXPECT_EQ(run.game().engine().timers.countOwner(owner), 0);
    EXPECT_EQ(run.game().engine().tweens.countOwner(owner), 0);
    run.game().runUntil(run.now() + 300);
    EXPECT_EQ(run.game().sceneName(), e.scene);
    bool stopped = false;
    for (const auto& s : run.game().eventsOf("stop")) stopped = stopped || s["channel"] == -1;
    EXPECT_TRUE(stopped);
  }
}

}  // namespace
