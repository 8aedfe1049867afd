// A scene change ends every touch in progress: a finger that went down on one scene neither
// taps nor drags on the next.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless_game.h"

using namespace pvtest;

namespace {

int timesShown(const HeadlessGame& g, const std::string& scene) {
  int n = 0;
  for (const auto& e : g.eventsOf("scene")) n += e["name"] == scene;
  return n;
}

}  // namespace

TEST(TouchAcrossScenes, AFingerDownOnTheGridDoesNotSkipTheIntro) {
  TempDir dir;
  HeadlessGame g(dir.path(), startIn("selectlevel", 1, 1));
  g.runUntil(1000);
  g.down(5, 440, 280);  // where the intro's skip button will be
  g.tap(65, 100);       // slot 1's tile: its intro starts
  ASSERT_EQ(g.sceneName(), "intro1");
  g.up(5, 440, 280);
  g.move(5, 440, 280);
  g.runUntil(g.now() + 1000);
  EXPECT_EQ(g.sceneName(), "intro1");
  EXPECT_EQ(timesShown(g, "game1"), 0);
  // a fresh tap on the same spot skips it
  g.tap(440, 280);
  g.runUntil(g.now() + 500);
  EXPECT_EQ(g.sceneName(), "game1");
}

TEST(TouchAcrossScenes, AFingerDownOnTheRedirectDoesNotPressTheNewLevelsRetry) {
  TempDir dir;
  HeadlessGame g(dir.path(), startIn("redir1", 1, 3));
  g.runUntil(500);
  g.down(5, 20, 20);  // where the level's retry button will be
  g.runUntil(1000);
  ASSERT_EQ(g.sceneName(), "game1");
  for (int frame = 0; frame < 60; ++frame) {
    g.move(5, 20, 20);
    g.up(5, 20, 20);
  }
  g.runUntil(g.now() + 1500);
  EXPECT_EQ(g.sceneName(), "game1");
  EXPECT_EQ(timesShown(g, "redir1"), 1);
  EXPECT_EQ(g.engine().input.fingersDown(), 0);
}

TEST(TouchAcrossScenes, AFingerLiftedOnAWorldCardJustAfterBackWasTappedDoesNothing) {
  TempDir dir;
  HeadlessGame g(dir.path(), startIn("selectworld", 1, 1));
  g.runUntil(1000);
  g.engine().input.queue({engine::TouchPhase::Began, 1, 40, 40});    // the back button
  g.engine().input.queue({engine::TouchPhase::Began, 2, 240, 180});  // world 1's card
  g.runFrames(1);
  g.engine().input.queue({engine::TouchPhase::Ended, 1, 40, 40});
  g.engine().input.queue({engine::TouchPhase::Ended, 2, 240, 180});
  g.runFrames(1);
  EXPECT_EQ(g.sceneName(), "mainmenu");
  g.runUntil(g.now() + 2000);
  EXPECT_EQ(g.sceneName(), "mainmenu");
  EXPECT_EQ(timesShown(g, "selectlevel"), 0);
  EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
}

TEST(TouchAcrossScenes, AChangeToASceneThatIsNotThereLeavesTheScreenTakingTouches) {
  TempDir dir;
  HeadlessGame g(dir.path(), startIn("selectworld", 1, 1));
  g.runUntil(1000);
  ::testing::internal::CaptureStderr();
  g.engine().scenes.gotoScene("nosuch");
  g.runFrames(1);
  ::testing::internal::GetCapturedStderr();
  g.tap(40, 40);
  g.runFrames(1);
  EXPECT_EQ(g.sceneName(), "mainmenu");
}
