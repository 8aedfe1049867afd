// A rocket course's flight as the player sees it: the countdown and the Launch, the
// scroll with its ramp, and the steering of the two halves of the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "bonus/steering.h"
#include "tests/bonus/bonus_test_support.h"

namespace {

using pvtest::BonusRun;
using pvtest::TempDir;
using pvtest::TestCourse;

constexpr double kLeft[2] = {120, 220}, kRight[2] = {360, 220};

double bananaY(BonusRun& run, int i) { return run.named("banana").at(i - 1)["y"].get<double>(); }
double alphaOf(BonusRun& run, const std::string& image) {
  return pvtest::nodesWithImage(run.game().dump(), image).at(0)["alpha"].get<double>();
}

TEST(BonusCountdown, BannerDigitsAndLaunchComeOnTheClock) {
  TempDir dir;
  TestCourse course = TestCourse::column(400);
  BonusRun run(dir, 1, 6, &course);
  EXPECT_EQ(run.game().sceneName(), "fire1");
  EXPECT_DOUBLE_EQ(alphaOf(run, "IMAGES/bonus.png"), 1);
  run.game().runUntil(2900);
  EXPECT_DOUBLE_EQ(alphaOf(run, "IMAGES/bonus.png"), 1);
  EXPECT_DOUBLE_EQ(alphaOf(run, "IMAGES/3.png"), 0);
  run.game().runUntil(3000 + 900);
  EXPECT_DOUBLE_EQ(alphaOf(run, "IMAGES/bonus.png"), 0);
  EXPECT_DOUBLE_EQ(alphaOf(run, "IMAGES/3.png"), 1);
  run.game().runUntil(4000 + 900);
  EXPECT_DOUBLE_EQ(alphaOf(run, "IMAGES/3.png"), 0);
  EXPECT_DOUBLE_EQ(alphaOf(run, "IMAGES/2.png"), 1);
  run.game().runUntil(5000 + 900);
  EXPECT_DOUBLE_EQ(alphaOf(run, "IMAGES/1.png"), 1);
  // Before the Launch the rocket stands; it fires at 6500 ms with its sound and six pulses.
  EXPECT_EQ(run.rocketNode()["sequence"], "Stand");
  run.runToLaunch();
  EXPECT_EQ(run.rocketNode()["sequence"], "Fire");
  const auto rocket = run.sounds("rocket.mp3");
  ASSERT_EQ(rocket.size(), 1u);
  EXPECT_EQ(rocket[0]["t"], 6500);
  EXPECT_EQ(rocket[0]["channel"], 6);
  run.game().runUntil(6500 + 1100);
  std::vector<long long> pulses;
  for (const auto& e : run.game().eventsOf("vibrate")) pulses.push_back(e["t"].get<long long>());
  // 250, 400, ... 1000 ms after the Launch, each on the first frame at or after it
  const std::vector<long long> expected = {6766, 6900, 7066, 7200, 7366, 7500};
  EXPECT_EQ(pulses, expected);
}

TEST(BonusCountdown, TheLaunchShakesTheSceneryThroughFiveAnglesTenTimes) {
  TempDir dir;
  TestCourse course = TestCourse::column(400);
  BonusRun run(dir, 1, 6, &course);
  run.runToLaunch();
  // Tween k runs from 50k to 50k + 50 ms after the Launch; frames fall every 33.3 ms, so
  // look at the frames where a tween has just ended.
  const double angles[] = {2, -3, 2, -1, 0};
  for (int k = 1; k <= 50; k += 7) {
    run.game().runUntil(6500 + 50.0 * k + 50);
    auto scenery = pvtest::nodesWithImage(run.game().dump(), "IMAGES/bgnew.png").at(0);
    const double r = scenery["rotation"].get<double>();
    // at the end of tween k or a little into tween k + 1
    const double a = angles[(k - 1) % 5], b = angles[k % 5];
    EXPECT_TRUE(r >= std::min(a, b) - 1e-9 && r <= std::max(a, b) + 1e-9) << "tween " << k << ": " << r;
  }
  run.game().runUntil(6500 + 2600);
  EXPECT_DOUBLE_EQ(pvtest::nodesWithImage(run.game().dump(), "IMAGES/bgnew.png").at(0)["rotation"].get<double>(), 0);
}

TEST(BonusCountdown, PauseAndRetryAnswerOnlyFromSevenSeconds) {
  TempDir dir;
  TestCourse course = TestCourse::column(400);
  BonusRun run(dir, 1, 6, &course);
  run.game().runUntil(6800);
  run.game().tap(460, 20);
  run.game().tap(20, 20);
  EXPECT_FALSE(run.scene().pauseOverlay().paused());
  EXPECT_EQ(run.game().sceneName(), "fire1");
  run.game().runUntil(7000);
  run.game().tap(460, 20);
  EXPECT_TRUE(run.scene().pauseOverlay().paused());
}

TEST(BonusScroll, LaunchedFramesMoveByTheRampThenFivePointsAndPausingKeepsIt) {
  TempDir dir;
  TestCourse course = TestCourse::column(400);
  BonusRun run(dir, 1, 6, &course);
  run.runToLaunch();
  std::vector<double> moves;
  double y = bananaY(run, 40);
  bool paused = false;
  auto note = [&] {
    const double now = bananaY(run, 40);
    paused = run.scene().pauseOverlay().paused();
    if (!paused) moves.push_back(now - y);
    else EXPECT_EQ(now, y) << "nothing scrolls while paused";
    y = now;
  };
  for (int f = 0; f < 90; ++f) {
    if (f == 20 || f == 40) {
      // the pause button a few frames in, later the overlay's play button
      const double x = f == 20 ? 460 : 310, yy = f == 20 ? 20 : 95;
      run.game().down(9, x, yy);
      note();
      run.game().up(9, x, yy);
    } else {
      run.game().runFrames(1);
    }
    note();
  }
  ASSERT_GE(moves.size(), 60u);
  for (size_t k = 0; k < moves.size(); ++k)
    EXPECT_NEAR(moves[k], k < 50 ? 0.1 * k : 5.0, 1e-9) << "launched frame " << k + 1;
  EXPECT_FALSE(paused);
}

TEST(BonusScroll, AFinishLineAtMinus4320IsReached932LaunchedFramesAfterTheLaunch) {
  TempDir dir;
  BonusRun run(dir, 1, 6);  // world 1's first course: no logs, its finish line at y -4320
  EXPECT_DOUBLE_EQ(run.named("redline").at(0)["y"].get<double>(), -4320);
  run.runToLaunch();
  run.runLaunchedFrames(931);
  EXPECT_TRUE(run.sounds("pimlet2.mp3").empty());
  run.runLaunchedFrames(1);
  const auto win = run.sounds("pimlet2.mp3");
  ASSERT_EQ(win.size(), 1u);
  EXPECT_EQ(win[0]["channel"], 2);
  EXPECT_NEAR(win[0]["t"].get<double>(), BonusRun::launchedFrameMs(932), 1);
}

// ---- steering ----

struct Trace {
  std::vector<double> x, tilt;
};

/// Runs launched frames, noting the rocket's x and lean after each.
Trace fly(BonusRun& run, int frames) {
  Trace t;
  for (int i = 0; i < frames; ++i) {
    run.game().runFrames(1);
    const auto r = run.rocketNode();
    t.x.push_back(r["x"].get<double>());
    t.tilt.push_back(r["rotation"].get<double>());
  }
  return t;
}

TEST(BonusSteering, HoldingAHalfSpeedsUpByAPointAFrameToSixteen) {
  TempDir dir;
  TestCourse course = TestCourse::column(400);
  BonusRun run(dir, 1, 6, &course);
  // a touch between 6000 and 6500 ms steers from the first launched frame
  run.game().runUntil(6200);
  run.game().down(1, kLeft[0], kLeft[1]);
  run.runToLaunch();
  EXPECT_DOUBLE_EQ(run.rocketNode()["x"].get<double>(), 240);
  const Trace t = fly(run, 14);
  double x = 240;
  for (int k = 1; k <= 14; ++k) {
    const int v = -std::min(k, 16);
    x += v;
    EXPECT_DOUBLE_EQ(t.x[k - 1], x) << "launched frame " << k;
    EXPECT_DOUBLE_EQ(t.tilt[k - 1], v) << "launched frame " << k;
  }
}

TEST(BonusSteering, TheWallStopsTheRocketDeadAndUprightPastIt) {
  struct Case {
    const double* zone;
    bool right;
  };
  for (const Case c : {Case{kLeft, false}, Case{kRight, true}}) {
    TempDir dir;
    TestCourse course = TestCourse::column(400);
    BonusRun run(dir, 1, 6, &course);
    run.game().runUntil(6200);
    run.game().down(1, c.zone[0], c.zone[1]);
    run.runToLaunch();
    const Trace t = fly(run, 60);
    // the game's own rule, frame by frame, says where it stops
    pv::bonus::Steering model;
    for (int k = 0; k < 60; ++k) model.frame(c.right ? pv::bonus::SteerState::Right : pv::bonus::SteerState::Left);
    EXPECT_DOUBLE_EQ(t.x.back(), model.x);
    EXPECT_DOUBLE_EQ(t.tilt.back(), 0);
    if (c.right) {
      EXPECT_GT(t.x.back(), 440);
      EXPECT_LE(t.x.back(), 456);
    } else {
      EXPECT_LT(t.x.back(), 40);
      EXPECT_GE(t.x.back(), 24);
    }
    EXPECT_DOUBLE_EQ(t.x[58], t.x[59]) << "it no longer moves";
  }
}

TEST(BonusSteering, FromFullSpeedRightTheLaterLeftPressTravels120MorePoints) {
  TempDir dir;
  TestCourse course = TestCourse::column(400);
  BonusRun run(dir, 1, 6, &course);
  run.game().runUntil(6200);
  run.game().down(1, kRight[0], kRight[1]);
  run.runToLaunch();
  const Trace before = fly(run, 16);
  ASSERT_DOUBLE_EQ(before.tilt.back(), 16);
  ASSERT_DOUBLE_EQ(before.x.back(), 240 + 136);
  // a second finger on the other half: the later press steers, from this frame on
  run.game().down(2, kLeft[0], kLeft[1]);
  double far = run.rocketNode()["x"].get<double>();
  for (double x : fly(run, 40).x) far = std::max(far, x);
  EXPECT_DOUBLE_EQ(far - before.x.back(), 120) << "past the right wall, partly off the screen";
}

// With no half held both steps run: the left one moves by the speed as it stands, the right
// one lowers it and moves by the new speed. So a rocket coasting right covers 7, 5, 3 and 1
// points from a speed of 4, and on the frame its speed reaches 0 it keeps its tilt of 1.
TEST(BonusSteering, ReleasedItCoastsToAStopKeepingItsLastTiltOfOneDegree) {
  TempDir dir;
  TestCourse course = TestCourse::column(400);
  BonusRun run(dir, 1, 6, &course);
  run.game().runUntil(6200);
  run.game().down(1, kRight[0], kRight[1]);
  run.runToLaunch();
  const Trace held = fly(run, 4);
  ASSERT_DOUBLE_EQ(held.tilt.back(), 4);
  run.game().up(1, kRight[0], kRight[1]);  // launched frame 5: None
  std::vector<double> xs = {held.x.back(), run.rocketNode()["x"].get<double>()};
  std::vector<double> tilts = {run.rocketNode()["rotation"].get<double>()};
  const Trace coast = fly(run, 6);
  xs.insert(xs.end(), coast.x.begin(), coast.x.end());
  tilts.insert(tilts.end(), coast.tilt.begin(), coast.tilt.end());
  std::vector<double> moves;
  for (size_t i = 1; i < xs.size(); ++i) moves.push_back(xs[i] - xs[i - 1]);
  EXPECT_EQ(moves, (std::vector<double>{7, 5, 3, 1, 0, 0, 0}));
  EXPECT_EQ(tilts, (std::vector<double>{3, 2, 1, 1, 1, 1, 1}));
}

TEST(BonusSteering, LiftingEitherOfTwoFingersLetsTheRocketCoast) {
  TempDir dir;
  TestCourse course = TestCourse::column(400);
  BonusRun run(dir, 1, 6, &course);
  run.runToLaunch();
  run.game().down(1, kLeft[0], kLeft[1]);
  run.game().down(2, kRight[0], kRight[1]);  // the later press: right
  EXPECT_EQ(run.scene().steerState(), pv::bonus::SteerState::Right);
  run.game().up(1, kLeft[0], kLeft[1]);  // the left finger lifts; the right one still holds
  EXPECT_EQ(run.scene().steerState(), pv::bonus::SteerState::None);
  const Trace t = fly(run, 5);
  EXPECT_DOUBLE_EQ(t.x[3], t.x[4]) << "it coasted to a stop";
  // a finger that slides over the other half keeps steering as it began
  run.game().down(3, kLeft[0], kLeft[1]);
  run.game().move(3, kRight[0], kRight[1]);
  EXPECT_EQ(run.scene().steerState(), pv::bonus::SteerState::Left);
  // lifted over the top strip, where no zone lies, it leaves the state as it was
  run.game().up(3, 240, 30);
  EXPECT_EQ(run.scene().steerState(), pv::bonus::SteerState::Left);
}

TEST(BonusSteering, AFingerAlreadyDownWhenSteeringGoesLiveDoesNotSteer) {
  TempDir dir;
  TestCourse course = TestCourse::column(400);
  BonusRun run(dir, 1, 6, &course);
  run.game().runUntil(5800);
  run.game().down(1, kRight[0], kRight[1]);
  run.runToLaunch();
  run.game().move(1, kRight[0] + 10, kRight[1]);
  fly(run, 10);
  EXPECT_DOUBLE_EQ(run.rocketNode()["x"].get<double>(), 240);
  run.game().up(1, kRight[0] + 10, kRight[1]);
  EXPECT_EQ(run.scene().steerState(), pv::bonus::SteerState::None);
  run.game().down(2, kRight[0], kRight[1]);  // put down again, it steers
  fly(run, 3);
  EXPECT_GT(run.rocketNode()["x"].get<double>(), 240);
}

}  // namespace
