// World 2's black-hole pairs, played headless: the entry swallows a pimlet it meets on
// screen, the exit gives it back 400 ms later, the pair fades and is spent.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/levels/level_test_support.h"

namespace {

using pv::levels::BlackHoleRecord;
using pv::levels::LevelLayout;
using pvtest::LevelRun;

constexpr double kFrame = 1000.0 / 30.0;
constexpr int kWorld = 2;

/// The straight climb with vossik 1 fixed at `aim` and vossik 2 out of the flight's way.
LevelLayout flightPast(double aim, std::vector<BlackHoleRecord> holes, double scale = 1) {
  LevelLayout L = pvtest::testLayout("column.json");
  L.LevelScale = scale;
  if (scale != 1) L.smallForms = {"BananaShape", "ShortLogShape", "LongLogShape"};
  L.SwingPeriod = 400;
  L.vossiks[0].vossikType = 9;
  L.vossiks[0].rotation = L.vossiks[0].rotateTo = aim;
  L.vossiks[1].x = 440;
  L.vossiks[1].y = 0;
  L.blackHoles = std::move(holes);
  return L;
}

std::vector<BlackHoleRecord> pair(double ex, double ey, double xx, double xy, int id = 1) {
  return {{ex, ey, "BlackHole", id}, {xx, xy, "BlackHole2", id}};
}

std::vector<nlohmann::json> sucks(LevelRun& run) { return pvtest::soundsOn(run.game(), 10); }

/// Runs frames until the pimlet goes into a hole (the gravity goes off); the time, or 0.
double waitForEntry(LevelRun& run, double limitMs) {
  const double end = run.now() + limitMs;
  while (run.game().engine().physics.gravity().y != 0 && run.now() < end) run.game().runFrames(1);
  return run.game().engine().physics.gravity().y == 0 ? run.now() : 0;
}

double lossTime(LevelRun& run, double untilMs) {
  while (!run.level().lossPanel().shown() && run.now() < untilMs) run.game().runFrames(1);
  return run.level().lossPanel().shown() ? run.now() : 0;
}

class BlackHoleTeleport : public ::testing::TestWithParam<bool> {};

TEST_P(BlackHoleTeleport, ThePimletComesOutOfTheExitAtItsOldAngleAndFallsFromRest) {
  const bool sound = GetParam();
  pvtest::TempDir dir;
  pvtest::seedBox(dir.path(), "scores", {{"SoundOn", sound}});
  // a shot at 20 degrees meets the entry about 0.15 s out
  LevelRun run(4, flightPast(20, pair(282, 157, 100, 60)), dir, kWorld);
  const double shot = run.fireWhenArmed();
  const double rotation = run.level().pimlet()->rotation();
  const double entered = waitForEntry(run, 500);
  ASSERT_GT(entered, 0);
  EXPECT_EQ(run.level().DeathLimit(), 4);
  EXPECT_EQ(sucks(run).size(), sound ? 1u : 0u);
  if (sound) EXPECT_EQ(sucks(run)[0]["file"], "suck.mp3");
  const auto& pimlet = run.level().pimlet();
  const auto& entry = run.level().blackHoles()[0].image;
  const auto& exit = run.level().blackHoles()[1].image;
  // swallowed: shrunk to a tenth, faded, turned back 600 degrees, at the entry's centre
  run.game().runUntil(entered + 300);
  EXPECT_DOUBLE_EQ(pimlet->alpha(), 0);
  EXPECT_DOUBLE_EQ(pimlet->xScale(), 0.1);
  EXPECT_NEAR(pimlet->rotation(), rotation - 600, 1e-6);
  EXPECT_NEAR(pimlet->x(), entry->x(), 1e-3);
  EXPECT_NEAR(pimlet->y(), entry->y(), 1e-3);
  run.game().runUntil(entered + 400 - kFrame);
  EXPECT_NEAR(pimlet->x(), entry->x(), 1e-3);
  // 400 ms after the entry it is at the exit, falling from rest under the level's gravity
  run.game().runUntil(entered + 400);
  EXPECT_NEAR(pimlet->x(), exit->x(), 1e-3);
  EXPECT_NEAR(pimlet->y(), exit->y(), 1);
  EXPECT_DOUBLE_EQ(run.game().engine().physics.gravity().y, 5);
  run.game().runUntil(entered + 700);
  EXPECT_DOUBLE_EQ(pimlet->alpha(), 1);
  EXPECT_DOUBLE_EQ(pimlet->xScale(), 1);
  EXPECT_DOUBLE_EQ(pimlet->yScale(), 1);
  EXPECT_NEAR(pimlet->rotation(), rotation, 1e-6);
  const engine::Vec2 v = run.level().pimletBody()->linearVelocity();
  EXPECT_NEAR(v.x, 0, 1e-3);
  EXPECT_GT(v.y, 0);
  // the pair fades and is spent; the flight is lost four seconds after the shot
  run.game().runUntil(entered + 900);
  EXPECT_DOUBLE_EQ(entry->alpha(), 0);
  EXPECT_DOUBLE_EQ(exit->alpha(), 0);
  EXPECT_NEAR(lossTime(run, shot + 5000), shot + 4000, 1e-6);
  // with sound off nothing at all sounds
  if (!sound) EXPECT_TRUE(run.game().eventsOf("sound").empty());
}

INSTANTIATE_TEST_SUITE_P(Sound, BlackHoleTeleport, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "On" : "Off"; });

struct EntryCase {
  const char* name;
  double aim;
  double x, y;  // the entry; the camera starts at (0, 0)
  bool takes;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class BlackHoleEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(BlackHoleEntry, TakesThePimletOnlyWhenItsCentreIsStrictlyOnScreen) {
  const EntryCase& c = GetParam();
  pvtest::TempDir dir;
  LevelRun run(4, flightPast(c.aim, pair(c.x, c.y, 100, 60)), dir, kWorld);
  const double shot = run.fireWhenArmed();
  run.game().runUntil(shot + 600);
  EXPECT_EQ(sucks(run).size(), c.takes ? 1u : 0u);
  EXPECT_EQ(run.level().DeathLimit(), c.takes ? 4 : 2);
  if (!c.takes) EXPECT_NEAR(lossTime(run, shot + 3000), shot + 2000, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Edges, BlackHoleEntry,
                         ::testing::Values(EntryCase{"InsideRight", 90, 470, 281, true},
                                           EntryCase{"OnRightEdge", 90, 480, 281, false},
                                           EntryCase{"PastRightEdge", 90, 500, 283, false},
                                           EntryCase{"InsideBottom", 135, 289, 319, true},
                                           EntryCase{"OnBottomEdge", 135, 289, 320, false}),
                         [](const ::testing::TestParamInfo<EntryCase>& p) { return std::string(p.param.name); });

TEST(BlackHole, AnExitDoesNothingAndAFlightWithoutCatchIsLostTwoSecondsAfterTheShot) {
  pvtest::TempDir dir;
  // the exit stands on the straight-up flight; its entry is far off screen
  LevelRun run(4, flightPast(0, pair(1000, 150, 240, 150)), dir, kWorld);
  const double shot = run.fireWhenArmed();
  run.game().runUntil(shot + 1500);
  EXPECT_TRUE(sucks(run).empty());
  EXPECT_DOUBLE_EQ(run.game().engine().physics.gravity().y, 5);
  EXPECT_EQ(run.level().DeathLimit(), 2);
  EXPECT_DOUBLE_EQ(run.level().blackHoles()[1].image->alpha(), 1);
  EXPECT_NEAR(lossTime(run, shot + 3000), shot + 2000, 1e-6);
}

struct SpentCase {
  const char* name;
  double exitAbove;  // the exit stands this far straight above the entry
  std::size_t entries;
};

void PrintTo(const SpentCase& c, std::ostream* os) { *os << c.name; }

class BlackHoleSpent : public ::testing::TestWithParam<SpentCase> {};

TEST_P(BlackHoleSpent, AnEntryActsUntilItHasFadedAndNeverAfter) {
  const SpentCase& c = GetParam();
  pvtest::TempDir dir;
  LevelRun run(4, flightPast(0, pair(240, 160, 240, 160 - c.exitAbove)), dir, kWorld);
  const double shot = run.fireWhenArmed();
  // the pimlet falls back through its own entry: still fading, or spent
  run.game().runUntil(shot + 3000);
  EXPECT_EQ(sucks(run).size(), c.entries);
  EXPECT_NEAR(lossTime(run, shot + 5000), shot + 4000, 1e-6);
}

class BlackHoleFastEntry : public ::testing::TestWithParam<double> {};

// A pimlet shot straight up at a shrunk level meets the trigger already past its centre at
// some heights; drawn in, it must not be swallowed a second time on its way.
TEST_P(BlackHoleFastEntry, ASwallowedPimletIsTakenOnceAndComesOutWhole) {
  pvtest::TempDir dir;
  LevelRun run(4, flightPast(0, pair(240, GetParam(), 100, 300), 0.7), dir, kWorld);
  run.fireWhenArmed();
  const double rotation = run.level().pimlet()->rotation();
  const double entered = waitForEntry(run, 600);
  ASSERT_GT(entered, 0);
  run.game().runUntil(entered + 700);
  EXPECT_EQ(sucks(run).size(), 1u);
  const auto& pimlet = run.level().pimlet();
  EXPECT_NEAR(pimlet->rotation(), rotation, 1e-6);
  EXPECT_DOUBLE_EQ(pimlet->xScale(), 0.7);
  EXPECT_DOUBLE_EQ(pimlet->alpha(), 1);
  EXPECT_NEAR(pimlet->x(), run.level().blackHoles()[1].image->x(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Heights, BlackHoleFastEntry, ::testing::Values(72, 96, 121, 145, 170, 195, 220, 160));

INSTANTIATE_TEST_SUITE_P(Fall, BlackHoleSpent,
                         ::testing::Values(SpentCase{"BackWhileFading", 40, 2}, SpentCase{"BackWhenSpent", 120, 1}),
                         [](const ::testing::TestParamInfo<SpentCase>& p) { return std::string(p.param.name); });

TEST(BlackHole, ACarriedPimletsBalloonBurstsFirstAndItLeavesTheExitFalling) {
  pvtest::TempDir dir;
  LevelLayout L = flightPast(0, pair(240, 110, 100, 60));
  L.balloons.push_back({240, 210});
  LevelRun run(4, L, dir, kWorld);
  run.fireWhenArmed();
  const double end = run.now() + 500;
  while (!run.level().carryingBalloon() && run.now() < end) run.game().runFrames(1);
  ASSERT_TRUE(run.level().carryingBalloon());
  const double entered = waitForEntry(run, 4000);
  ASSERT_GT(entered, 0);
  EXPECT_FALSE(run.level().carryingBalloon());
  EXPECT_DOUBLE_EQ(run.level().balloons()[0].image->alpha(), 0);
  const auto pops = pvtest::soundsOn(run.game(), 8);
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_EQ(sucks(run).size(), 1u);
  EXPECT_EQ(run.level().DeathLimit(), 4);
  run.game().runUntil(entered + 500);
  const double y = run.level().pimlet()->y();
  run.game().runFrames(3);
  EXPECT_GT(run.level().pimlet()->y(), y);
  // the burst starts a new flight limit: lost four seconds after it
  EXPECT_NEAR(lossTime(run, entered + 5000), entered + 4000, 1e-6);
}

struct ShrinkCase {
  const char* name;
  double offset;  // the second entry beside the fall from the first exit
  std::size_t entries;
};

void PrintTo(const ShrinkCase& c, std::ostream* os) { *os << c.name; }

class BlackHoleShrink : public ::testing::TestWithParam<ShrinkCase> {};

TEST_P(BlackHoleShrink, TheShrinkScalesThePicturesNotTheTriggers) {
  const ShrinkCase& c = GetParam();
  pvtest::TempDir dir;
  // pair 1 takes the straight-up shot to an exit at the left; the pimlet (radius 10.5)
  // falls past pair 2's entry, which it meets only within 10 + 10.5 points
  std::vector<BlackHoleRecord> holes = pair(240, 160, 80, 60);
  for (const BlackHoleRecord& h : pair(80 + c.offset, 160, 380, 100, 2)) holes.push_back(h);
  LevelRun run(4, flightPast(0, holes, 0.7), dir, kWorld);
  run.game().runUntil(1000);
  const auto& hole = run.level().blackHoles()[0].image;
  EXPECT_DOUBLE_EQ(hole->xScale(), 0.7);
  EXPECT_DOUBLE_EQ(hole->x(), 260);
  EXPECT_DOUBLE_EQ(hole->y(), 140);
  const double shot = run.fireWhenArmed();
  run.game().runUntil(shot + 2500);
  EXPECT_EQ(sucks(run).size(), c.entries);
  // a second entry in the same flight leaves the limit as it was: four seconds from the shot
  EXPECT_NEAR(lossTime(run, shot + 5000), shot + 4000, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Offsets, BlackHoleShrink,
                         ::testing::Values(ShrinkCase{"Within", 19, 2}, ShrinkCase{"Beyond", 22, 1}),
                         [](const ::testing::TestParamInfo<ShrinkCase>& p) { return std::string(p.param.name); });

TEST(BlackHole, ARetryInsideTheHoleCancelsTheExit) {
  pvtest::TempDir dir;
  LevelRun run(4, flightPast(0, pair(240, 160, 100, 60)), dir, kWorld);
  run.fireWhenArmed();
  ASSERT_GT(waitForEntry(run, 500), 0);
  const auto button = run.level().hud().retryButton();
  const engine::Vec2 p{button->x(), button->y()};
  run.game().tap(p.x, p.y);
  run.game().runFrames(60);
  EXPECT_EQ(run.game().sceneName(), "game2");
  EXPECT_FALSE(run.level().pimlet());
  EXPECT_DOUBLE_EQ(run.game().engine().physics.gravity().y, 5);
  EXPECT_EQ(run.level().blackHoles().size(), 2u);
  EXPECT_DOUBLE_EQ(run.level().blackHoles()[0].image->alpha(), 1);
}

TEST(BlackHole, EveryHoleTurnsCounterClockwiseAndTheListKeepsPairOrder) {
  pvtest::TempDir dir;
  std::vector<BlackHoleRecord> holes = pair(100, 100, 300, 100);
  for (const BlackHoleRecord& h : pair(100, 0, 300, 0, 2)) holes.push_back(h);
  LevelRun run(4, flightPast(0, holes), dir, kWorld);
  run.game().runUntil(1000);
  const auto& list = run.level().blackHoles();
  ASSERT_EQ(list.size(), 4u);
  const char* names[] = {"BlackHole", "BlackHole2", "BlackHole", "BlackHole2"};
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].image->myName, names[i]);
    EXPECT_EQ(list[i].myID, static_cast<int>(i / 2) + 1);
    EXPECT_LT(list[i].image->rotation(), -40);
    EXPECT_TRUE(list[i].body->isSensor());
  }
  EXPECT_EQ(pvtest::nodesWithImage(run.game().dump(), "IMAGES/blackhole.png").size(), 4u);
}

}  // namespace
