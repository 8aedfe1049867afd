// World 3's snowball vossiks: a caught one drops snowballs from 320 points above it, the
// first 50 ms after the catch and then one every 4 x SwingPeriod, 101 at most; the shot and
// the scene's end stop it, pausing does not; the snowballs stay, pass through the sensors,
// strike the pimlet with the bounce sound, and a balloon capture hides every one of them.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/levels/world3/world3_test_support.h"

namespace {

using pv::levels::LevelLayout;
using pvtest::LevelRun;

constexpr double kSwing = 250;  // a drop every second

/// Makes vossik `i` (from 1) a snowball vossik dropping `x` points to the side.
void snowballVossik(LevelLayout& L, int i, double x) {
  L.vossiks[i - 1].SnowBall = true;
  L.vossiks[i - 1].SnowBallX = x;
}

std::size_t snowballsAt(LevelRun& run, double ms) {
  run.game().runUntil(ms);
  return pvtest::snowballsShown(run).size();
}

TEST(SnowballDropper, ACaughtSnowballVossikDropsAHundredAndOneAndNoMore) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::snowyClimb([](LevelLayout& L) {
                 snowballVossik(L, 2, 110);
                 L.logs.push_back(pvtest::flatLog(350, 60, true));  // they strike a log and each other
               }, kSwing),
               dir, 3);
  run.game().runUntil(1000);
  EXPECT_EQ(pvtest::snowballsShown(run).size(), 0u) << "the first vossik never drops";
  const double c = pvtest::catchInSecond(run);
  EXPECT_EQ(snowballsAt(run, c + 10), 0u);
  EXPECT_EQ(snowballsAt(run, c + 51), 1u) << "the first drop, 50 ms after the catch";
  // from 320 points above the vossik, SnowBallX to its side, at full size
  const auto first = pvtest::snowballsShown(run)[0];
  EXPECT_EQ(first["image"], "IMAGES/snowball.png");
  EXPECT_DOUBLE_EQ(first["x"], 240 + 110);
  EXPECT_GE(first["y"].get<double>(), 130 - 320);
  EXPECT_LT(first["y"].get<double>(), 130 - 320 + 5);
  EXPECT_DOUBLE_EQ(first["width"], 50);
  EXPECT_DOUBLE_EQ(first["alpha"], 1);
  // then one every 4 x SwingPeriod
  const double every = 4 * kSwing;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(snowballsAt(run, c + k * every - 40), static_cast<std::size_t>(k)) << k;
    EXPECT_EQ(snowballsAt(run, c + k * every + 1), static_cast<std::size_t>(k + 1)) << k;
  }
  EXPECT_EQ(snowballsAt(run, c + 100 * every - 40), 100u);
  EXPECT_EQ(snowballsAt(run, c + 100 * every + 1), 101u);
  EXPECT_EQ(snowballsAt(run, c + 110 * every), 101u) << "no more, however long the player waits";
  // a pile on the log, and not one bounce among the snowballs themselves
  EXPECT_TRUE(pvtest::soundsAfter(run, "bounce.wav", 0).empty());
  int resting = 0;
  for (const auto& ball : pvtest::snowballsShown(run))
    if (ball["y"].get<double>() < 60) ++resting;
  EXPECT_GT(resting, 0) << "no snowball rests on the log";
}

TEST(SnowballDropper, EachOfThreeInARowDropsUntilItsShotAndTheSnowballsStay) {
  pvtest::TempDir dir;
  const double offsets[] = {110, -110, 75};
  LevelRun run(4, pvtest::snowyClimb([&](LevelLayout& L) {
                 for (int i = 0; i < 3; ++i) snowballVossik(L, i + 2, offsets[i]);
               }, kSwing),
               dir, 3);
  run.fireWhenArmed();
  for (int hop = 2; hop <= 4; ++hop) {
    ASSERT_TRUE(pvtest::runToCatch(run, hop)) << "vossik " << hop << " did not catch";
    const double c = run.now();
    const std::size_t before = pvtest::snowballsShown(run).size();
    run.game().runUntil(c + 4 * kSwing + 1);
    run.fireWhenArmed();
    const std::size_t atShot = pvtest::snowballsShown(run).size();
    EXPECT_EQ(atShot, before + 2) << "vossik " << hop;
    // the last two came from this vossik's drop point
    const auto balls = pvtest::snowballsShown(run);
    EXPECT_DOUBLE_EQ(balls[atShot - 1]["x"], 240 + offsets[hop - 2]) << "vossik " << hop;
    EXPECT_DOUBLE_EQ(balls[atShot - 2]["x"], 240 + offsets[hop - 2]) << "vossik " << hop;
  }
  ASSERT_TRUE(pvtest::runToCatch(run, 5));
  run.game().runUntil(run.now() + 5000);
  EXPECT_EQ(pvtest::snowballsShown(run).size(), 6u) << "the shots ended the droppers; the snowballs stayed";
}

TEST(SnowballDropper, DropsGoOnBehindThePauseOverlay) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::snowyClimb([](LevelLayout& L) { snowballVossik(L, 2, 70); }, kSwing), dir, 3);
  const double c = pvtest::catchInSecond(run);
  run.game().tap(460, 20);  // the pause button
  ASSERT_TRUE(run.level().pauseOverlay().paused());
  EXPECT_EQ(snowballsAt(run, c + 3 * 4 * kSwing + 1), 4u);
  EXPECT_TRUE(run.level().pauseOverlay().paused());
}

struct Exit {
  const char* name;
  double afterCatch;  // ms
  std::vector<std::pair<double, double>> taps;
};

void PrintTo(const Exit& e, std::ostream* os) { *os << e.name; }

class LeavingTheLevel : public ::testing::TestWithParam<Exit> {};

TEST_P(LeavingTheLevel, StopsTheDropper) {
  const Exit& exit = GetParam();
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::snowyClimb([](LevelLayout& L) { snowballVossik(L, 2, 70); }, kSwing), dir, 3);
  const double c = pvtest::catchInSecond(run);
  run.game().runUntil(c + exit.afterCatch);
  for (const auto& [x, y] : exit.taps) run.game().tap(x, y);
  ASSERT_NE(run.game().sceneName(), "game3");
  const double left = run.now();
  // a drop was due before "redir1" starts the level anew; nothing comes of it
  run.game().runUntil(left + 880);
  EXPECT_NE(run.game().sceneName(), "game3");
  EXPECT_EQ(run.game().engine().physics.bodyCount(), 0);
  EXPECT_TRUE(pvtest::findNodes(run.game().dump(), [](const nlohmann::json& n) {
                return n.value("name", "") == "SnowBall";
              }).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Exits, LeavingTheLevel,
    ::testing::Values(Exit{"RetryBeforeTheFirstDrop", 0, {{20, 20}}},
                      Exit{"RetryBetweenDrops", 4 * kSwing + 100, {{20, 20}}},
                      Exit{"PauseMenu", 4 * kSwing + 100, {{460, 20}, {170, 95}}}),
    [](const ::testing::TestParamInfo<Exit>& p) { return std::string(p.param.name); });

TEST(SnowballDropper, SnowballsPassThroughTheNextVossikAndABalloonAndCatchNothing) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::snowyClimb([](LevelLayout& L) {
                 snowballVossik(L, 2, 0);
                 L.balloons.push_back({240, -100});  // in the snowballs' way, above vossik 3
               }, kSwing),
               dir, 3);
  const double c = pvtest::catchInSecond(run);
  const long long score = run.level().levelScore();
  // four snowballs fall straight through the balloon, vossik 3, then vossik 2, and on below
  run.game().runUntil(c + 3 * 4 * kSwing + 900);
  const auto balls = pvtest::snowballsShown(run);
  ASSERT_EQ(balls.size(), 4u);
  EXPECT_GT(balls[0]["y"].get<double>(), 130 + 100);
  EXPECT_EQ(run.level().currentVossik(), 2);
  EXPECT_EQ(run.level().nextVossik(), 3);
  EXPECT_EQ(run.level().levelScore(), score);
  EXPECT_EQ(run.level().hud().scoreText()->text(), pv::levels::LevelHud::scoreLine(score));
  EXPECT_EQ(pvtest::soundsAfter(run, "enter.wav", c + 1).size(), 0u);
  EXPECT_TRUE(pvtest::soundsAfter(run, "bounce.wav", 0).empty());
  // the balloon took nothing: it floats on, unpopped, and the gravity stayed the level's
  EXPECT_FALSE(run.level().carryingBalloon());
  EXPECT_DOUBLE_EQ(run.level().balloons()[0].image->alpha(), 1);
  EXPECT_TRUE(pvtest::soundsAfter(run, "pop.mp3", 0).empty());
  EXPECT_DOUBLE_EQ(run.game().engine().physics.gravity().y, pv::levels::kLevelGravity);
}

TEST(SnowballDropper, ASnowballInTheBananaDoesNotWin) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::snowyClimb([](LevelLayout& L) { snowballVossik(L, 10, 0); }, kSwing), dir, 3);
  run.fireWhenArmed();
  for (int hop = 2; hop <= 10; ++hop) {
    ASSERT_TRUE(pvtest::runToCatch(run, hop)) << "hop into vossik " << hop << " missed";
    if (hop < 10) run.fireWhenArmed();
  }
  const double c = run.now();
  const long long score = run.level().levelScore();
  // the snowballs drop from above the banana (120 points over vossik 10) straight through it
  run.game().runUntil(c + 3 * 4 * kSwing + 900);
  const auto balls = pvtest::snowballsShown(run);
  ASSERT_EQ(balls.size(), 4u);
  EXPECT_GT(balls[0]["y"].get<double>(), -1070 + 100);
  EXPECT_FALSE(run.level().winPanel().shown());
  EXPECT_EQ(run.level().levelScore(), score);
  EXPECT_TRUE(pvtest::soundsAfter(run, "pimlet2.mp3", 0).empty());
}

TEST(SnowballDropper, ThePimletStrikingASnowballSoundsTheBounce) {
  pvtest::TempDir dir;
  // the first snowball falls down the line of vossik 2's shot
  LevelRun run(4, pvtest::snowyClimb([](LevelLayout& L) { snowballVossik(L, 2, 0); }, 500), dir, 3);
  pvtest::catchInSecond(run);
  const double shot = run.fireWhenArmed();
  run.game().runUntil(shot + 500);
  const auto bounces = pvtest::soundsAfter(run, "bounce.wav", shot);
  ASSERT_EQ(bounces.size(), 1u);
  EXPECT_EQ(bounces[0]["channel"], 7) << "the first bounce of a world-3 level";
  // the snowball took the blow
  const auto ball = pvtest::snowballsShown(run)[0];
  EXPECT_LT(ball["y"].get<double>(), 130 - 320 + 0.5 * 250 * 1.5 * 1.5) << "it fell on as if untouched";
}

TEST(SnowballDropper, ABalloonCaptureHidesEverySnowballForGoodAndLaterOnesAreSolid) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::snowyClimb([](LevelLayout& L) {
                 snowballVossik(L, 2, 110);                      // onto the first log
                 snowballVossik(L, 3, -110);                     // onto the second
                 L.logs.push_back(pvtest::flatLog(350, 60, true));
                 L.logs.push_back(pvtest::flatLog(130, -100, true));
                 L.balloons.push_back({240, 60});                // over vossik 2: the carry leads into vossik 3
               }, kSwing),
               dir, 3);
  const double c = pvtest::catchInSecond(run);
  run.game().runUntil(c + 2 * 4 * kSwing + 500);
  auto balls = pvtest::snowballsShown(run);
  ASSERT_EQ(balls.size(), 3u);
  for (const auto& b : balls) {
    EXPECT_DOUBLE_EQ(b["alpha"], 1);
    EXPECT_LT(b["y"].get<double>(), 60) << "resting on the first log";
  }
  run.fireWhenArmed();
  const double end = run.now() + 1000;
  while (!run.level().carryingBalloon() && run.now() < end) run.game().runFrames(1);
  ASSERT_TRUE(run.level().carryingBalloon());
  for (const auto& b : pvtest::snowballsShown(run)) EXPECT_DOUBLE_EQ(b["alpha"], 0) << "hidden at the capture";
  // the carry leads into vossik 3, whose catch bursts the balloon; the hidden snowballs stay
  // hidden and now fall through the log they rested on
  ASSERT_TRUE(pvtest::runToCatch(run, 3, 4000));
  const double c3 = run.now();
  run.game().runUntil(c3 + 2 * 4 * kSwing + 500);
  balls = pvtest::snowballsShown(run);
  ASSERT_EQ(balls.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(balls[i]["alpha"], 0) << i;
    EXPECT_GT(balls[i]["y"].get<double>(), 60 + 100) << "snowball " << i << " no longer rests on the log";
  }
  // vossik 3's snowballs are visible and rest on the second log
  for (int i = 3; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(balls[i]["alpha"], 1) << i;
    EXPECT_DOUBLE_EQ(balls[i]["x"], 240 - 110) << i;
    EXPECT_LT(balls[i]["y"].get<double>(), -100) << "snowball " << i << " rests on the second log";
  }
}

TEST(SnowballDropper, AHiddenSnowballThatPassesThroughThePimletMakesNoSound) {
  pvtest::TempDir dir;
  // a balloon just over vossik 2 takes the pimlet at once, under the falling snowball
  LevelRun run(4, pvtest::snowyClimb([](LevelLayout& L) {
                 snowballVossik(L, 2, 0);
                 L.balloons.push_back({240, 95});
               }, 500),
               dir, 3);
  pvtest::catchInSecond(run);
  const double shot = run.fireWhenArmed();
  run.game().runUntil(shot + 1500);
  ASSERT_TRUE(run.level().carryingBalloon());
  const auto ball = pvtest::snowballsShown(run)[0];
  EXPECT_DOUBLE_EQ(ball["alpha"], 0);
  EXPECT_GT(ball["y"].get<double>(), run.level().pimlet()->y() + 50) << "it fell through the carried pimlet";
  EXPECT_TRUE(pvtest::soundsAfter(run, "bounce.wav", shot).empty());
}

TEST(SnowballDropper, ALayoutOfAWorldWithoutSnowballsMayNotAskForThem) {
  std::ifstream in(pvtest::levelTestData() + "/column.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  doc["vossiks"][3]["SnowBall"] = true;
  doc["vossiks"][3]["SnowBallX"] = 70;
  std::string error;
  EXPECT_FALSE(pv::levels::parseLevelLayout(doc.dump(), "w2.json", error, &pv::levels::worldTheme(2)));
  EXPECT_EQ(error.rfind("w2.json: vossiks[3].SnowBall: world 2 has no snowball vossiks", 0), 0u) << error;
  const auto w3 = pv::levels::parseLevelLayout(doc.dump(), "w3.json", error, &pv::levels::worldTheme(3));
  ASSERT_TRUE(w3) << error;
  EXPECT_TRUE(w3->vossiks[3].SnowBall);
  EXPECT_DOUBLE_EQ(w3->vossiks[3].SnowBallX, 70);
  EXPECT_FALSE(w3->vossiks[2].SnowBall);
  EXPECT_DOUBLE_EQ(w3->vossiks[2].SnowBallX, 0);
  // a drop point without a snowball vossik is a slip of the designer's
  doc["vossiks"][3].erase("SnowBall");
  EXPECT_FALSE(pv::levels::parseLevelLayout(doc.dump(), "w3.json", error, &pv::levels::worldTheme(3)));
  EXPECT_EQ(error.rfind("w3.json: vossiks[3].SnowBallX: only a snowball vossik", 0), 0u) << error;
}

}  // namespace
