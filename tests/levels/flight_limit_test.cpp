/*
 * Plays levels frame by frame to pin down how long a pimlet may stay in flight before the level is
 * lost, and how a ride on a balloon changes that. Most tests fire, wait for a capture and then end
 * the ride by a touch, a catch or leaving the screen. They then read the loss panel, the balloon
 * images and gravity. Times come from the run's own clock, so results are exact to the frame.
 */
#include <gtest/gtest.h>

#include "tests/levels/level_test_support.h"

namespace {

using pv::levels::LevelLayout;
using pvtest::LevelRun;

constexpr double kFrame = 1000.0 / 30.0;

/// The straight climb with vossik 1 holding its aim up and vossik 2 moved out of the way.
LevelLayout climbWithBalloonAt(double x, double y) {
  LevelLayout L = pvtest::testLayout("column.json");
  L.vossiks[0].vossikType = 9;
  L.vossiks[1].x = 420;
  L.balloons.push_back({x, y});
  return L;
}

/// Runs frames until the level is lost or `ms` is reached; returns the time of the loss
/// screen (0 when it did not come).
double lossTime(LevelRun& run, double untilMs) {
  while (!run.level().lossPanel().shown() && run.now() < untilMs) run.game().runFrames(1);
  return run.level().lossPanel().shown() ? run.now() : 0;
}

// Steps one frame at a time, so the result is the time of the frame in which the capture was first
// seen. When no balloon takes the pimlet, the failure is recorded but the test goes on with the
// time at which waiting ended.
double waitForCapture(LevelRun& run, double limitMs) {
  const double end = run.now() + limitMs;
  while (!run.level().carryingBalloon() && run.now() < end) run.game().runFrames(1);
  EXPECT_TRUE(run.level().carryingBalloon()) << "no balloon took the pimlet";
  return run.now();
}

/// Touches the carrying balloon where it is on the screen; returns the time of the pop.
double popCarriedBalloon(LevelRun& run) {
  // The carried balloon is numbered from 1 while the list counts from 0, so this helper may be
  // called only while a balloon is carrying.
  const auto& b = run.level().balloons()[run.level().carriedBalloon() - 1];
  // The place is worked out at the moment of the touch, because the balloon moves while it
  // carries.
  const engine::Vec2 p = run.onScreen(*b.image);
  run.game().down(3, p.x, p.y);
  run.game().up(3, p.x, p.y);
  return run.now();
}

// The capture comes within the first second, while the counter is still 0. A level starts with a
// limit of 2 seconds and the release raises it to 4, so the loss is due 4000 ms after the pop,
// however long the ride took.
TEST(FlightLimit, AShotIsLostTwoSecondsLaterAndACaptureAtCountZeroLeavesFourSecondsAfterThePop) {
  pvtest::TempDir dir;
  LevelLayout L = climbWithBalloonAt(240, 170);
  L.HintImage = pv::levels::HintImageRecord{"IMAGES/example1.png", 380, 200};
  LevelRun run(4, L, dir);
  const double shot = run.fireWhenArmed();
  const double captured = waitForCapture(run, 500);
  EXPECT_LT(captured - shot, 1000);
  EXPECT_EQ(run.level().varCounterPimlet(), 0);
  // carried, the free flight does not count: nothing is lost at 2 s
  run.game().runUntil(shot + 2500);
  EXPECT_FALSE(run.level().lossPanel().shown());
  const double popped = popCarriedBalloon(run);
  EXPECT_FALSE(run.level().carryingBalloon());
  EXPECT_DOUBLE_EQ(run.level().balloons()[0].image->alpha(), 0);
  EXPECT_EQ(run.level().DeathLimit(), 4);
  EXPECT_EQ(pvtest::soundsOn(run.game(), 9).size(), 1u);
  EXPECT_DOUBLE_EQ(run.game().engine().physics.gravity().y, 5);
  run.game().runUntil(popped + 500);
  EXPECT_DOUBLE_EQ(run.level().hint().image->alpha(), 0);  // the hint goes at the first pop
  // The search runs to 5000 ms, past the expected 4000, so a loss that is somewhat late shows its
  // real time instead of 0.
  EXPECT_NEAR(lossTime(run, popped + 5000), popped + 4000, 1e-6);
}

// With one second already counted at the capture, 4 - 1 = 3 seconds remain after the pop. The
// balloon has to be met in the second second of the flight, so a first run without a balloon finds
// out where the pimlet is at that time.
TEST(FlightLimit, ACaptureAtCountOneLeavesThreeSecondsAfterThePop) {
  // A flight that bounces between two walls and is still on the screen 1.5 s after the shot.
  auto layout = [](bool withBalloon, double bx, double by) {
    LevelLayout L = pvtest::betweenWalls();
    if (withBalloon) L.balloons.push_back({bx, by});
    return L;
  };
  double bx = 0, by = 0, shotAt = 0;
  {
    pvtest::TempDir probeDir;
    LevelRun probe(4, layout(false, 0, 0), probeDir);
    // The time of this shot is kept so that the second run can fire at the same moment and follow
    // the same path up to the balloon.
    shotAt = probe.fireWhenArmed();
    probe.game().runUntil(shotAt + 1500);
    ASSERT_TRUE(probe.level().pimlet());
    bx = probe.level().pimlet()->x();
    by = probe.level().pimlet()->y();
    ASSERT_GT(probe.onScreen(*probe.level().pimlet()).y, 0) << "the probe flight left the screen";
  }
  pvtest::TempDir dir;
  LevelRun run(4, layout(true, bx, by), dir);
  const double shot = run.fireAt(shotAt);
  const double captured = waitForCapture(run, 2000);
  // The pimlet may touch the balloon's edge before it reaches its centre, so the capture need not
  // fall at 1500 ms exactly. It only has to lie between 1000 and 2000, where the counter reads 1.
  EXPECT_GT(captured - shot, 1000);
  EXPECT_LT(captured - shot, 2000);
  EXPECT_EQ(run.level().varCounterPimlet(), 1);
  run.game().runUntil(captured + 300);
  const double popped = popCarriedBalloon(run);
  EXPECT_NEAR(lossTime(run, popped + 5000), popped + 3000, 1e-6);
}

TEST(FlightLimit, ACarriedPimletIsCaughtByAVossikAboveAndTheBalloonBursts) {
  pvtest::TempDir dir;
  LevelLayout L = pvtest::testLayout("column.json");
  L.vossiks[0].vossikType = 9;
  // By the hop score table, ticks up to the allowance plus one earn the full 1000, so an allowance
  // of 8 leaves room for the slow ride up to this vossik.
  L.vossiks[1] = {240, 40, 180, 0, 9, 8};  // mouth down, allowance 8
  L.balloons.push_back({240, 180});
  LevelRun run(4, L, dir);
  run.fireWhenArmed();
  waitForCapture(run, 500);
  const double end = run.now() + 5000;
  while (run.level().currentVossik() < 2 && run.now() < end) run.game().runFrames(1);
  // The loop above also ends after 5 seconds without a catch, and this check tells the two endings
  // apart.
  ASSERT_EQ(run.level().currentVossik(), 2);
  EXPECT_FALSE(run.level().carryingBalloon());
  EXPECT_DOUBLE_EQ(run.level().balloons()[0].image->alpha(), 0);
  EXPECT_EQ(pvtest::soundsOn(run.game(), 9).size(), 1u);
  EXPECT_DOUBLE_EQ(run.game().engine().physics.gravity().y, 5);
  // The ride costs no points: the catch still earns the full score.
  EXPECT_EQ(run.level().levelScore(), 1000);
  // no loss follows the catch
  run.game().runUntil(run.now() + 6000);
  EXPECT_FALSE(run.level().lossPanel().shown());
}

// The limit is strict: at screen y -100 the ride goes on, and at -100.5 the level is lost. Below
// means a smaller y here, which is above the top edge of the screen.
TEST(FlightLimit, ACarriedPimletIsLostBelowScreenYMinusHundredButNotAtIt) {
  pvtest::TempDir dir;
  LevelRun run(4, climbWithBalloonAt(240, 170), dir);
  run.fireWhenArmed();
  waitForCapture(run, 500);
  auto& level = run.level();
  const double wy = level.worldLayer()->y();
  // Screen y is the world y plus the layer's offset, so subtracting the offset puts the pimlet at
  // exactly -100 on the screen.
  level.pimlet()->setPosition(level.pimlet()->x(), -100 - wy);
  // With its speed cleared, the pimlet does not drift across the limit during the frame that
  // follows.
  level.pimletBody()->setLinearVelocity(0, 0);
  run.game().runFrames(1);
  EXPECT_FALSE(level.lossPanel().shown());
  EXPECT_TRUE(level.carryingBalloon());
  level.pimlet()->setPosition(level.pimlet()->x(), -100.5 - wy);
  run.game().runFrames(1);
  EXPECT_TRUE(level.lossPanel().shown());
  EXPECT_FALSE(level.carryingBalloon());
}

TEST(FlightLimit, TouchingAnotherBalloonReleasesThePimletAndBurstsTheTouchedOne) {
  pvtest::TempDir dir;
  LevelLayout L = climbWithBalloonAt(240, 170);
  L.balloons.push_back({100, 150});
  LevelRun run(4, L, dir);
  run.fireWhenArmed();
  waitForCapture(run, 500);
  // Balloon 1 is the first in the list, the one above the vossik, so index 0 below is the carrier
  // and index 1 the bystander.
  ASSERT_EQ(run.level().carriedBalloon(), 1);
  run.game().runFrames(5);
  const auto& carrier = run.level().balloons()[0].image;
  const auto& other = run.level().balloons()[1].image;
  const engine::Vec2 p = run.onScreen(*other);
  run.game().tap(p.x, p.y);
  EXPECT_FALSE(run.level().carryingBalloon());
  EXPECT_DOUBLE_EQ(other->alpha(), 0);
  // Only the touched balloon bursts. The carrier lets go but stays visible, unlike in a pop where
  // the carrier itself is touched.
  EXPECT_DOUBLE_EQ(carrier->alpha(), 1);
  EXPECT_EQ(run.level().DeathLimit(), 4);
  EXPECT_DOUBLE_EQ(run.game().engine().physics.gravity().y, 5);
  // the carrier stays afloat where it stopped while the released pimlet falls away
  const engine::Vec2 stopped{carrier->x(), carrier->y()};
  run.game().runFrames(10);
  EXPECT_DOUBLE_EQ(carrier->x(), stopped.x);
  EXPECT_DOUBLE_EQ(carrier->y(), stopped.y);
  ASSERT_TRUE(run.level().pimlet());
  // A larger y is lower on the screen, so the pimlet has dropped below the balloon it hung from.
  EXPECT_GT(run.level().pimlet()->y(), stopped.y);
}

TEST(FlightLimit, TouchingABalloonWhileNothingIsCarriedOnlyBringsItToTheFront) {
  pvtest::TempDir dir;
  LevelLayout L = climbWithBalloonAt(100, 150);
  L.balloons.push_back({300, 150});
  LevelRun run(4, L, dir);
  run.game().runUntil(500);
  const auto& first = run.level().balloons()[0].image;
  const engine::Vec2 p = run.onScreen(*first);
  run.game().tap(p.x, p.y);
  // Children are drawn in list order, so the last index is the front. The first balloon is touched
  // because the second was added after it.
  EXPECT_EQ(run.level().worldLayer()->indexOf(first.get()),
            static_cast<int>(run.level().worldLayer()->numChildren()) - 1);
  EXPECT_DOUBLE_EQ(first->alpha(), 1);
  EXPECT_TRUE(pvtest::soundsOn(run.game(), 9).empty());
  // Nothing was released, so the limit is still the 2 seconds a level starts with.
  EXPECT_EQ(run.level().DeathLimit(), 2);
}

}  // namespace
