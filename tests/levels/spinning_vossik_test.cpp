// Kind 5 of worlds 2 and 3: the spinning vossik stands still until its catch, turns from
// rotateTo at its rate after the catch turn, and stops where the shot finds it.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/levels/level_test_support.h"

namespace {

using pv::levels::LevelLayout;
using pvtest::LevelRun;

// One frame in milliseconds at 30 frames per second, about 33.3.
constexpr double kFrame = 1000.0 / 30.0;

struct SpinCase {
  int world;
  double rate;  // degrees per second, clockwise when positive
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SpinCase; without it a failure would print raw bytes.
void PrintTo(const SpinCase& c, std::ostream* os) { *os << "world " << c.world << " at " << c.rate; }

class SpinningVossik : public ::testing::TestWithParam<SpinCase> {};

// The resting angle 0 and the catch angle 45 differ on purpose, so a test can tell which phase the
// vossik is in.
LevelLayout spinnerSecond(double rate) {
  return pvtest::climbWithSecond([rate](pv::levels::VossikRecord& v) {
    v.vossikType = 5;
    v.rotation = 0;
    v.rotateTo = 45;
    v.Velocity = rate;
  });
}

TEST_P(SpinningVossik, StandsStillUntilItsCatchThenTurnsFromRotateToWithItsGuide) {
  const SpinCase& c = GetParam();
  pvtest::TempDir dir;
  // Seeded before LevelRun is built, since its constructor starts the game on this folder.
  pvtest::seedBox(dir.path(), "scores", {{"HelperOn", true}});
  LevelRun run(4, spinnerSecond(c.rate), dir, c.world);
  const auto& second = run.level().vossik(2);
  // Nothing has been fired yet, so the vossik must still show its own rotation and not rotateTo.
  run.game().runUntil(1400);
  EXPECT_DOUBLE_EQ(second.rotation(), 0);
  EXPECT_DOUBLE_EQ(second.aimer->rotation(), 0);
  const double caught = pvtest::catchInSecond(run);
  ASSERT_GT(caught, 0);
  // the catch turn, then the spin from rotateTo on; the guide shows and follows every frame
  run.game().runUntil(caught + run.level().SwingPeriod() + 1000);
  // One second of spin after the catch turn: rate 90 gives 135 degrees, rate -120 gives -75. The
  // tolerance is two frames of turning, 6 degrees at rate 90.
  EXPECT_NEAR(second.rotation(), 45 + c.rate, std::abs(c.rate) * 2 * kFrame / 1000 + 1e-6);
  for (int i = 0; i < 10; ++i) {
    run.game().runFrames(1);
    EXPECT_DOUBLE_EQ(second.aimer->rotation(), second.rotation());
    EXPECT_DOUBLE_EQ(second.aimer->alpha(), 1);
  }
  const double before = second.rotation();
  run.game().runFrames(3);
  // Three frames are a tenth of a second, so rate 90 turns 9 degrees and rate -120 turns -12.
  EXPECT_NEAR(second.rotation() - before, c.rate * 3 * kFrame / 1000, 1e-3);
}

TEST_P(SpinningVossik, TheShotStopsItAndThePimletLeavesAlongTheAngleShown) {
  const SpinCase& c = GetParam();
  pvtest::TempDir dir;
  LevelRun run(4, spinnerSecond(c.rate), dir, c.world);
  ASSERT_GT(pvtest::catchInSecond(run), 0);
  // wait until the spin has carried it well off its catch angle, then fire
  while (!run.level().fireArmed()) run.game().runFrames(1);
  // Seven frames turn 21 degrees at the slowest rate, 90, just over the 20 required below.
  run.game().runFrames(7);
  const auto& second = run.level().vossik(2);
  const double shown = second.rotation();
  EXPECT_GT(std::abs(shown - 45), 20);
  // fireAt runs to one frame before the time it is given, so adding a frame makes it touch now,
  // while the angle just read still holds.
  run.fireAt(run.now() + kFrame);
  ASSERT_TRUE(run.level().pimlet());
  EXPECT_DOUBLE_EQ(run.level().pimlet()->rotation(), shown);
  run.game().runFrames(2);
  const engine::Vec2 v = run.level().pimletBody()->linearVelocity();
  // Zero is straight up and positive is clockwise, with y growing downwards: velocity (1, -1)
  // gives 45.
  const double heading = std::atan2(v.x, -v.y) * 180 / engine::kPi;
  // Brings the angle into the -180 to 180 range of atan2; 200 becomes -160.
  const double wanted = std::remainder(shown, 360.0);
  EXPECT_NEAR(heading, wanted, 3);
  run.game().runFrames(30);
  EXPECT_DOUBLE_EQ(second.rotation(), shown);
}

INSTANTIATE_TEST_SUITE_P(Rates, SpinningVossik,
                         ::testing::Values(SpinCase{2, 90}, SpinCase{2, -120}, SpinCase{3, 150}),
                         [](const ::testing::TestParamInfo<SpinCase>& p) {
                           // Test names cannot hold a minus sign, so the direction becomes a word:
                           // rate -120 in world 2 is "world2Left120".
                           return "world" + std::to_string(p.param.world) + (p.param.rate < 0 ? "Left" : "Right") +
                                  std::to_string(static_cast<int>(std::abs(p.param.rate)));
                         });

TEST(SpinningVossik, ItsGuideIsHiddenWithTheGuideOff) {
  pvtest::TempDir dir;
  LevelRun run(4, spinnerSecond(100), dir, 2);
  ASSERT_GT(pvtest::catchInSecond(run), 0);
  // The swing period is 400 ms, so this leaves about 600 ms of spin, and the hidden guide is
  // compared at an angle well away from 45.
  run.game().runUntil(run.now() + 1000);
  const auto& second = run.level().vossik(2);
  EXPECT_DOUBLE_EQ(second.aimer->alpha(), 0);
  EXPECT_DOUBLE_EQ(second.aimer->rotation(), second.rotation());
}

}  // namespace
