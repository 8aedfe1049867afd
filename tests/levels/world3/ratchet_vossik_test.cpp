// The RatchetVossik (kind 6): after its catch turn it turns 45 degrees further every
// SwingPeriod, counter-clockwise when `left` is true, each turn taking half a period; its
// angle is never wrapped; the shot stops it; one that starts the level turns from the start.
#include <gtest/gtest.h>

#include "tests/levels/world3/world3_test_support.h"

namespace {

using pv::levels::LevelLayout;
using pvtest::LevelRun;

struct At {
  double ms;
  double angle;
};

void expectAngles(LevelRun& run, int vossik, double from, const std::vector<At>& table, const std::string& what) {
  for (const At& a : table) {
    run.game().runUntil(from + a.ms);
    EXPECT_NEAR(run.level().vossik(vossik).rotation(), a.angle, 1e-6) << what << " at " << a.ms << " ms";
    EXPECT_NEAR(run.level().vossik(vossik).aimer->rotation(), a.angle, 1e-6)
        << what << "'s Aimer at " << a.ms << " ms";
  }
}

struct RatchetCase {
  const char* name;
  bool left;
  double rotation, rotateTo;
  std::vector<At> afterCatch;
};

void PrintTo(const RatchetCase& c, std::ostream* os) { *os << c.name; }

class RatchetTurns : public ::testing::TestWithParam<RatchetCase> {};

TEST_P(RatchetTurns, FortyFiveDegreesFurtherEveryPeriodInHalfAPeriod) {
  const RatchetCase& rc = GetParam();
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::snowyClimb([&](LevelLayout& L) {
                 auto& v = L.vossiks[1];
                 v.vossikType = 6;
                 v.left = rc.left;
                 v.rotation = rc.rotation;
                 v.rotateTo = rc.rotateTo;
               }),
               dir, 3);
  const double c = pvtest::catchInSecond(run);
  ASSERT_GT(c, 0);
  expectAngles(run, 2, c, rc.afterCatch, rc.name);
}

INSTANTIATE_TEST_SUITE_P(
    World3, RatchetTurns,
    ::testing::Values(
        // SwingPeriod 400: the catch turn ends at 400 ms, and each step turns in the next 200
        RatchetCase{"LeftFromZero",
                    true,
                    0,
                    0,
                    {{400, 0}, {500, -22.5}, {600, -45}, {700, -45}, {800, -45}, {900, -67.5}, {1000, -90},
                     {1200, -90}, {1400, -135}, {1800, -180}, {2200, -225}}},
        RatchetCase{"ClockwisePast360",
                    false,
                    0,
                    315,
                    {{200, 157.5}, {400, 315}, {600, 360}, {800, 360}, {1000, 405}, {1400, 450}, {2200, 540}}}),
    [](const ::testing::TestParamInfo<RatchetCase>& p) { return std::string(p.param.name); });

TEST(RatchetVossik, TheShotStopsItWhereItPointsAndThePimletLeavesThatWay) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::snowyClimb([](LevelLayout& L) {
                 L.vossiks[1].vossikType = 6;
                 L.vossiks[1].left = true;
               }),
               dir, 3);
  const double c = pvtest::catchInSecond(run);
  ASSERT_GT(c, 0);
  // the fire button is armed at 800 ms; the turn from -45 to -90 runs from 800 to 1000
  run.fireAt(c + 900);
  const double stopped = run.level().vossik(2).rotation();
  EXPECT_LT(stopped, -45);
  EXPECT_GT(stopped, -90);
  ASSERT_NE(run.level().pimlet(), nullptr);
  EXPECT_DOUBLE_EQ(run.level().pimlet()->rotation(), stopped);
  const double x0 = run.level().pimlet()->x();
  run.game().runFrames(3);
  EXPECT_LT(run.level().pimlet()->x(), x0) << "the pimlet left to the upper left";
  run.game().runUntil(c + 3000);
  EXPECT_DOUBLE_EQ(run.level().vossik(2).rotation(), stopped);
}

TEST(RatchetVossik, OneThatStartsTheLevelTurnsBeforeTheFireButtonIsArmed) {
  pvtest::TempDir dir;
  LevelRun run(10, pvtest::snowyClimb([](LevelLayout& L) { L.vossiks[0].vossikType = 6; }, 300), dir, 3);
  // a turn every 300 ms from the start, each done 150 ms later
  const At held[] = {{250, 0}, {550, 45}, {850, 90}, {1150, 135}, {1450, 180}};
  for (const At& a : held) {
    run.game().runUntil(a.ms);
    EXPECT_NEAR(run.level().vossik(1).rotation(), a.angle, 1e-6) << a.ms << " ms";
  }
  EXPECT_FALSE(run.level().fireArmed());
  run.game().runUntil(1500 + pvtest::kFrameMs);
  EXPECT_TRUE(run.level().fireArmed());
}

TEST(RatchetVossik, ItsStepsCountFromItsOwnCatch) {
  pvtest::TempDir dir;
  // vossik 2 holds its aim a long while: its aim steps must not carry over to vossik 3
  LevelRun run(4, pvtest::snowyClimb([](LevelLayout& L) { L.vossiks[2].vossikType = 6; }), dir, 3);
  const double c = pvtest::catchInSecond(run);
  ASSERT_GT(c, 0);
  run.fireAt(c + 4000);
  ASSERT_TRUE(pvtest::runToCatch(run, 3));
  expectAngles(run, 3, run.now(), {{400, 0}, {600, 45}, {1000, 90}}, "vossik 3");
}

}  // namespace
