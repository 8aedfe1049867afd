#include <gtest/gtest.h>

#include "game/scores.h"
#include "tests/levels/level_test_support.h"

namespace {

using pvtest::LevelRun;

TEST(Game1Play, AStraightClimbIsWonWithNineCatchesAndTheBanana) {
  pvtest::TempDir dir;
  pvtest::seedBox(dir.path(), "scores", {{"World1", 4LL}});
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  const std::size_t savesBefore = run.game().eventsOf("save").size();
  const double won = pvtest::playToTheBanana(run);
  ASSERT_TRUE(run.level().winPanel().shown());

  EXPECT_EQ(run.level().levelScore(), 10000);
  EXPECT_EQ(run.level().hud().scoreText()->text(), "SCORE: 10000");
  EXPECT_EQ(run.level().winPanel().starCount(), 3);
  // the best score and the progress are stored, and the box is saved once
  const auto saves = run.game().eventsOf("save");
  EXPECT_EQ(saves.size(), savesBefore + 1);
  const auto box = pvtest::readBoxFile(dir.path(), "scores");
  EXPECT_EQ(box.at("World1x4"), 10000);
  EXPECT_EQ(box.at("World1"), 5);

  // the stars: a chime on 5, 6 and 5 at 3300, 3600 and 3900 ms after the win screen began
  run.game().runUntil(won + 4200);
  std::vector<std::pair<int, double>> chimes;
  for (const auto& e : run.game().eventsOf("sound"))
    if (e["file"] == "enter.wav" && e["t"].get<double>() >= won) chimes.push_back({e["channel"], e["t"]});
  ASSERT_EQ(chimes.size(), 3u);
  const int channels[] = {5, 6, 5};
  const double at[] = {3300, 3600, 3900};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(chimes[i].first, channels[i]);
    EXPECT_NEAR(chimes[i].second, won + at[i], 1.0);
  }
  const auto tree = run.game().dump();
  const auto stars = pvtest::nodesWithImage(tree, "IMAGES/star.png");
  ASSERT_EQ(stars.size(), 3u);
  for (const auto& s : stars) EXPECT_DOUBLE_EQ(s["alpha"].get<double>(), 1.0);
  EXPECT_EQ(pvtest::nodesWithImage(tree, "IMAGES/welldone2.png").size(), 1u);
  EXPECT_EQ(pvtest::soundsOn(run.game(), 2).back()["file"], "pimlet2.mp3");
}

TEST(Game1Play, AMissedShotShowsTheLossScreenTwoSecondsLater) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  // at 2000 ms the sweeping aim points 45 degrees left of the next vossik
  const double shot = run.fireAt(2000);
  EXPECT_LT(run.level().vossik(1).rotation(), -40);
  run.game().runUntil(shot + 2000 - 1000.0 / 30.0);
  EXPECT_FALSE(run.level().lossPanel().shown());
  run.game().runFrames(1);
  EXPECT_TRUE(run.level().lossPanel().shown());
  EXPECT_EQ(run.level().currentVossik(), 1);
  EXPECT_FALSE(run.level().collisionsHandled());
  const auto lose = pvtest::soundsOn(run.game(), 2);
  ASSERT_FALSE(lose.empty());
  EXPECT_EQ(lose.back()["file"], "lose.mp3");
  EXPECT_NEAR(lose.back()["t"].get<double>(), shot + 2000, 1.0);
  // the guide is off: the loss screen offers it
  run.game().runUntil(shot + 5500);
  const auto tree = run.game().dump();
  EXPECT_EQ(pvtest::nodesWithImage(tree, "IMAGES/help.png").size(), 1u);
  EXPECT_EQ(pvtest::nodesWithImage(tree, "IMAGES/pimletfailed.png").size(), 1u);
}

TEST(Game1Play, AScoreBelowTheBestStoresNothingAndShowsTheOldBest) {
  pvtest::TempDir dir;
  pvtest::seedBox(dir.path(), "scores", {{"World1", 9LL}, {"World1x1", 0LL}, {"World1x4", 20000LL}});
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  const std::size_t savesBefore = run.game().eventsOf("save").size();
  pvtest::playToTheBanana(run);
  ASSERT_TRUE(run.level().winPanel().shown());
  EXPECT_EQ(run.game().eventsOf("save").size(), savesBefore);
  EXPECT_EQ(pvtest::readBoxFile(dir.path(), "scores").at("World1x4"), 20000);
  EXPECT_EQ(pvtest::readBoxFile(dir.path(), "scores").at("World1"), 9);
  EXPECT_EQ(pvtest::nodesWithImage(run.game().dump(), "IMAGES/welldone1.png").size(), 1u);
}

TEST(Game1Play, AHopAfterALongWaitScoresFiftyAndTheCountStopsAtFifty) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  // wait 30 s with the aim sweeping; fire when it points straight up again
  run.game().runUntil(31000);
  EXPECT_EQ(run.level().hopTicks(), 50);
  // the aim is at 0 at 1500 + 2000 k ms
  run.fireAt(31500 + 1000.0 / 30.0);
  const double end = run.now() + 1000;
  while (run.level().currentVossik() < 2 && run.now() < end) run.game().runFrames(1);
  ASSERT_EQ(run.level().currentVossik(), 2);
  EXPECT_EQ(run.level().levelScore(), 50);
  EXPECT_EQ(run.level().hud().scoreText()->text(), "SCORE: 50");
}

TEST(Game1Play, TheCameraPutsEachCatchingVossikWhereTheLastOneWas) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  EXPECT_DOUBLE_EQ(run.onScreen(*run.level().vossik(1).sprite).x, 240);
  EXPECT_DOUBLE_EQ(run.level().worldLayer()->y(), 0);
  run.fireAt(1500 + 1000.0 / 30.0);
  while (run.level().currentVossik() < 2 && run.now() < 3000) run.game().runFrames(1);
  const double caught = run.now();
  run.game().runUntil(caught + 500);
  EXPECT_NEAR(run.onScreen(*run.level().vossik(2).sprite).y, 280, 1e-9);
  // a third of the climb, give or take the shot's shake that was still running
  EXPECT_NEAR(run.level().sceneryLayer()->y(), 100 + 150.0 / 3, 5.5);
  // the popup rose 100 points and followed the world down by 150
  const auto& popup = run.level().scorePopup(1);
  EXPECT_NEAR(popup->y(), 130 - 20 - 100 + 150, 1e-9);
  EXPECT_DOUBLE_EQ(popup->alpha(), 0);
}

}  // namespace
