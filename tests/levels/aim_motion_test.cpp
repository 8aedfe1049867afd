/*
 * Checks how a vossik turns, slides, lifts or drifts over simulated time. Most tests alter the
 * second vossik of a climb layout, let it catch, and compare its angle or position at times
 * counted from that catch; the drifter test counts frames from the start instead. A run only moves
 * forward, so the checks within a test go in rising order of time.
 */
#include <gtest/gtest.h>

#include "tests/levels/level_test_support.h"

namespace {

using pv::levels::VossikRecord;
using pvtest::LevelRun;

struct At {
  double ms;  // after the catch
  double value;
};

// Advances the one run from row to row, so the table has to be sorted by time. The Aimer is held
// to the same angle as its vossik at every row.
void expectAngles(LevelRun& run, double caught, const std::vector<At>& table, const char* kind) {
  for (const At& a : table) {
    run.game().runUntil(caught + a.ms);
    EXPECT_NEAR(run.level().vossik(2).rotation(), a.value, 1e-6) << kind << " at " << a.ms << " ms";
    EXPECT_NEAR(run.level().vossik(2).aimer->rotation(), a.value, 1e-6) << kind << "'s Aimer at " << a.ms << " ms";
  }
}

// The catch turn takes 400 ms from 0 to 90. After it each 400 ms leg covers 45 degrees, to 135,
// 90, 45 and 90 again, so 600 ms is halfway from 90 to 135, at 112.5.
TEST(AimMotion, ASweepTurnsEvenlyThroughItsFourTargets) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::climbWithSecond([](VossikRecord& v) {
                 v.vossikType = 0;
                 v.rotation = 0;
                 v.rotateTo = 90;
               }),
               dir);
  const double c = pvtest::catchInSecond(run);
  ASSERT_GT(c, 0);
  expectAngles(run, c,
               {{200, 45}, {400, 90}, {600, 112.5}, {800, 135}, {1000, 112.5}, {1200, 90}, {1400, 67.5}, {1600, 45},
                {2000, 90}, {2400, 135}},
               "sweep");
}

// The targets and the 400 ms period are those of the sweep, but each turn is over in 200 ms: 90 to
// 135 runs from 400 to 600 ms, then the angle holds until 800 ms.
TEST(AimMotion, AStepArrivesInHalfAPeriodAndHolds) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::climbWithSecond([](VossikRecord& v) {
                 v.vossikType = 1;
                 v.rotation = 0;
                 v.rotateTo = 90;
               }),
               dir);
  const double c = pvtest::catchInSecond(run);
  ASSERT_GT(c, 0);
  expectAngles(run, c,
               {{400, 90}, {500, 112.5}, {600, 135}, {700, 135}, {800, 135}, {1000, 90}, {1100, 90}, {1400, 45},
                {1800, 90}},
               "step");
}

TEST(AimMotion, TheCatchTurnRunsNumericallyAndNeverWraps) {
  struct Turn {
    double from, to, halfway;
  };
  // One turn falls and one rises, and the halfway value is the plain mean: (135 + 315) / 2 = 225.
  // A turn the other way round would miss it at 200 ms. The row at 1600 ms shows that nothing
  // moves on after the turn.
  for (const Turn& t : {Turn{180, 45, 112.5}, Turn{135, 315, 225}}) {
    pvtest::TempDir dir;
    LevelRun run(4, pvtest::climbWithSecond([&](VossikRecord& v) {
                   v.vossikType = 9;
                   v.rotation = t.from;
                   v.rotateTo = t.to;
                 }),
                 dir);
    const double c = pvtest::catchInSecond(run);
    ASSERT_GT(c, 0) << t.from;
    expectAngles(run, c, {{200, t.halfway}, {400, t.to}, {1600, t.to}}, "turn");
  }
}

TEST(AimMotion, ASideSlideGoesOutAndBackAndTheShotStopsOnlyLaterSlides) {
  for (const bool early : {true, false}) {
    pvtest::TempDir dir;
    LevelRun run(4, pvtest::climbWithSecond([](VossikRecord& v) {
                   v.vossikType = 2;
                   v.left = true;
                 }),
                 dir);
    const double c = pvtest::catchInSecond(run);
    ASSERT_GT(c, 0);
    const double x0 = run.level().vossik(2).x();
    // About 133.33 units, so halfway through the first slide, at 600 ms, the vossik is 66.67 left
    // of its start.
    const double dx = 200 / 1.5;  // at LevelScale 1, over slideTime 1200 ms
    run.game().runUntil(c + 600);
    EXPECT_NEAR(run.level().vossik(2).x(), x0 - dx / 2, 1e-6);
    EXPECT_NEAR(run.level().vossik(2).aimer->x(), x0 - dx / 2, 1e-6);
    if (early) {
      // armed at 800 ms: a shot during the first slide lets the empty vossik finish it
      run.fireAt(c + 900);
      // Long after the first slide has ended at 1200 ms: the vossik is neither stuck where the
      // shot left it nor on its way back.
      run.game().runUntil(c + 3000);
      EXPECT_NEAR(run.level().vossik(2).x(), x0 - dx, 1e-6);
    } else {
      run.game().runUntil(c + 1200);
      EXPECT_NEAR(run.level().vossik(2).x(), x0 - dx, 1e-6);
      run.game().runUntil(c + 2400);
      EXPECT_NEAR(run.level().vossik(2).x(), x0, 1e-6);
      run.game().runUntil(c + 3600);
      EXPECT_NEAR(run.level().vossik(2).x(), x0 - dx, 1e-6);
      // a shot during a later slide stops it where it is
      run.fireAt(c + 4200);
      // The fourth slide runs back from 3600 ms, so 4200 ms is its middle. A slide has 36 frames,
      // one of them about 3.70 units, which leaves the vossik 66.67 + 3.70 = 70.37 left of its
      // start.
      const double stopped = run.level().vossik(2).x();
      // the touch comes before the frame's slide step: a frame's slide short of halfway
      EXPECT_NEAR(stopped, x0 - dx / 2 - dx / 36, 1e-6);
      run.game().runUntil(c + 6000);
      EXPECT_DOUBLE_EQ(run.level().vossik(2).x(), stopped);
    }
  }
}

TEST(AimMotion, ALiftGoesUpFirstAndNeverBelowItsCatchPosition) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::climbWithSecond([](VossikRecord& v) { v.vossikType = 3; }), dir);
  const double c = pvtest::catchInSecond(run);
  ASSERT_GT(c, 0);
  const double y0 = run.level().vossik(2).y();
  // y grows downward, so the lowest place on screen is the largest y, and a lift subtracts 200.
  double lowest = y0;
  for (const At& a : std::vector<At>{{1200, y0 - 200}, {2400, y0}, {3600, y0 - 200}, {4800, y0}}) {
    // Stepping one frame at a time catches a dip between the table's rows. The small margin avoids
    // an extra frame when rounding leaves the clock just short of the row's time.
    while (run.now() + 1e-6 < c + a.ms) {
      run.game().runFrames(1);
      lowest = std::max(lowest, run.level().vossik(2).y());
    }
    EXPECT_NEAR(run.level().vossik(2).y(), a.value, 1e-6) << a.ms;
  }
  EXPECT_LE(lowest, y0 + 1e-9);
}

TEST(AimMotion, ADrifterReversesEveryFiftyFramesFromTheStartAndItsCompanionsFollow) {
  pvtest::TempDir dir;
  pv::levels::LevelLayout L = pvtest::testLayout("column.json");
  // The layout's list counts from 0 and vossik() from 1, so this record is vossik(3) below.
  L.vossiks[2].vossikType = 4;
  L.vossiks[2].left = true;
  L.vossiks[2].Velocity = 70;
  LevelRun run(4, L, dir);
  auto& v = run.level().vossik(3);
  for (int frame = 1; frame <= 150; ++frame) {
    // the companions copy the vossik after the step that moved it: they never lag a frame
    run.game().runFrames(1);
    const double x = v.x(), y = v.y();
    const double vx = v.body->linearVelocity().x;
    // Frames 1 to 49 give 0 and go left, 50 to 99 give 1 and go right, 100 to 149 go left again,
    // and 150 turns right.
    const bool left = (frame / 50) % 2 == 0;  // it turns on frames 50, 100 and 150
    EXPECT_NEAR(vx, left ? -70 : 70, 1e-3) << "frame " << frame;
    EXPECT_DOUBLE_EQ(v.aimer->x(), x);
    EXPECT_DOUBLE_EQ(v.marker->x(), x);
    EXPECT_DOUBLE_EQ(v.marker->y(), y);
  }
  // 49 frames left, 50 right, 50 left and one right: 48 frames' drift left of its start
  EXPECT_NEAR(v.x(), 240 - 48 * 70.0 / 30, 0.01);
}

TEST(AimMotion, AfterTheShotASweepingVossikAndItsAimerStayStill) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::climbWithSecond([](VossikRecord& v) {
                 v.vossikType = 0;
                 v.rotateTo = 0;
               }),
               dir);
  const double c = pvtest::catchInSecond(run);
  ASSERT_GT(c, 0);
  // The shot falls inside a leg of the sweep. By the sweep test's timing, a vossik still sweeping
  // would be about 22.5 degrees away at 4000 ms, so an equal angle there means it stopped.
  run.fireAt(c + 1000);
  const double angle = run.level().vossik(2).rotation();
  run.game().runUntil(c + 4000);
  EXPECT_DOUBLE_EQ(run.level().vossik(2).rotation(), angle);
  EXPECT_DOUBLE_EQ(run.level().vossik(2).aimer->alpha(), 0);
}

}  // namespace
