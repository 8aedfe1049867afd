/*
 * Plays a level headless to its win or its loss and checks what the end screen then shows, stores
 * and sounds. The win tests climb column.json with winTheClimb and measure later moments from the
 * time it returns. The loss tests fire one shot at 2000 ms, which nothing catches, and step frames
 * until the loss panel shows. Two tests leave while a show is still running and pass the time of
 * leaving to expectSilentUntilTheNextLevel, which reads the event log, so the game has to run on
 * before that call. Two small tables check the star and unlock rules without a game.
 */
#include <gtest/gtest.h>

#include "game/slot_plan.h"
#include "levels/chrome/win_panel.h"
#include "game/star_rating.h"
#include "tests/levels/level_test_support.h"

namespace {

using pvtest::LevelRun;

// One frame at 30 frames a second, about 33.3 ms; taking it off a deadline gives the last frame
// before it.
constexpr double kFrame = 1000.0 / 30.0;

// Returns the game time at which the win panel shows, or 0 when a catch or the panel takes longer
// than 3000 ms, so callers check for a result above 0 first. The first shot leaves at about 1533
// ms, then hops 2 to 10 each wait for the catch and fire again, ten shots in all.
double winTheClimb(LevelRun& run) {
  run.fireAt(1500 + kFrame);
  for (int hop = 2; hop <= 10; ++hop) {
    const double end = run.now() + 3000;
    while (run.level().currentVossik() < hop && run.now() < end) run.game().runFrames(1);
    if (run.level().currentVossik() < hop) return 0;
    run.fireWhenArmed();
  }
  const double end = run.now() + 3000;
  while (!run.level().winPanel().shown() && run.now() < end) run.game().runFrames(1);
  return run.level().winPanel().shown() ? run.now() : 0;
}

/// Nothing sounds after `left` until "redir1" has built the next level, which plays its
/// own music.
void expectSilentUntilTheNextLevel(LevelRun& run, double left) {
  // Stays this large when no "game1" scene came after `left`; then no sound at all may follow
  // `left`.
  double next = 1e18;
  for (const auto& e : run.game().eventsOf("scene"))
    if (e["name"] == "game1" && e["t"].get<double>() > left) next = std::min(next, e["t"].get<double>());
  for (const auto& s : run.game().eventsOf("sound")) {
    const double t = s["t"].get<double>();
    EXPECT_TRUE(t < left || t >= next) << s.dump();
    // Checked over the whole log after `left`, even once the next level plays: its own music is
    // allowed there, but a chime or fanfare would come from a timer of the old level that outlived
    // it.
    EXPECT_FALSE(t >= left && (s["file"] == "enter.wav" || s["file"] == "fanfare.mp3")) << s.dump();
  }
}

// Each threshold belongs to the higher rating: 5999 still gives one star and 6000 two, 8699 two
// and 8700 three. A score of 0 keeps one star.
TEST(EndScreens, StarsFollowTheScore) {
  struct Row {
    long long score;
    int stars;
  };
  for (const Row& r : {Row{0, 1}, Row{5999, 1}, Row{6000, 2}, Row{8699, 2}, Row{8700, 3}, Row{10000, 3}})
    EXPECT_EQ(pv::StarRating(r.score), r.stars) << r.score;
}

// Winning slot 5 unlocks 7, so slot 6 is stepped over, as are 12 and 18; slot 4 simply unlocks 5,
// and 23 unlocks 24.
TEST(EndScreens, ProgressMovesPastTheBonusSlots) {
  struct Row {
    int slot, unlocked;
  };
  for (const Row& r : {Row{4, 5}, Row{5, 7}, Row{11, 13}, Row{17, 19}, Row{23, 24}})
    EXPECT_EQ(pv::unlockedAfter(r.slot), r.unlocked) << r.slot;
  EXPECT_EQ(pv::levels::WinPanel::resultLine(4, 9650), "Level 4 - Score: 9650");
}

TEST(EndScreens, ProgressIsReadAtTheWinAndMovesPastTheBonusSlot) {
  pvtest::TempDir dir;
  pvtest::seedBox(dir.path(), "scores", {{"World1", 3LL}});
  LevelRun run(5, pvtest::testLayout("column.json"), dir);
  run.game().runUntil(500);
  // the player reached slot 5 meanwhile (in the store only): the win reads it afresh
  run.game().engine().store.box("scores").set("World1", 5LL);
  ASSERT_GT(winTheClimb(run), 0);
  // The 7 is what unlockedAfter gives for slot 5, written to the box file by the time the win
  // panel shows.
  EXPECT_EQ(pvtest::readBoxFile(dir.path(), "scores").at("World1"), 7);
}

TEST(EndScreens, TheLastSlotShowsOnlyTheMenuButtonAndTheBannerAndStartsTheFireworksAtTwoSeconds) {
  pvtest::TempDir dir;
  LevelRun run(23, pvtest::testLayout("column.json"), dir);
  const double won = winTheClimb(run);
  ASSERT_GT(won, 0);
  const auto& win = run.level().winPanel();
  EXPECT_NE(win.menuButton(), nullptr);
  EXPECT_EQ(win.retryButton(), nullptr);
  EXPECT_EQ(win.nextButton(), nullptr);
  EXPECT_EQ(pvtest::nodesWithImage(run.game().dump(), "IMAGES/complete.png").size(), 1u);
  EXPECT_EQ(pvtest::readBoxFile(dir.path(), "scores").at("World1"), 1);  // slot 23 was not the furthest

  auto& show = run.level().fireworks();
  run.game().runUntil(won + 2000 - kFrame);
  // The layer is still empty one frame before the mark, which together with the fanfare check on
  // the mark pins the start to a single frame.
  EXPECT_EQ(show.layer()->numChildren(), 0u);
  // Channel 4 may already have carried other sounds during the climb, so the test looks at the
  // last one instead of asking for an empty list.
  EXPECT_TRUE(pvtest::soundsOn(run.game(), 4).empty() ||
              pvtest::soundsOn(run.game(), 4).back()["file"] != "fanfare.mp3");
  run.game().runUntil(won + 2000);
  ASSERT_FALSE(pvtest::soundsOn(run.game(), 4).empty());
  EXPECT_EQ(pvtest::soundsOn(run.game(), 4).back()["file"], "fanfare.mp3");
  EXPECT_NEAR(pvtest::soundsOn(run.game(), 4).back()["t"].get<double>(), won + 2000, 1);
  run.game().runUntil(won + 2200);
  EXPECT_EQ(show.layer()->numChildren(), 1u);  // the first rocket
  run.game().runUntil(won + 4300);
  EXPECT_GT(show.layer()->numChildren(), 40u);  // a burst and fountains
  // the menu button waits until 6000 ms and is in place at 9000
  run.game().runUntil(won + 9000);
  EXPECT_DOUBLE_EQ(win.menuButton()->x(), 100);
}

TEST(EndScreens, LeavingDuringTheFireworksStopsThem) {
  pvtest::TempDir dir;
  LevelRun run(23, pvtest::testLayout("column.json"), dir);
  const double won = winTheClimb(run);
  ASSERT_GT(won, 0);
  run.game().runUntil(won + 4500);
  ASSERT_GT(run.level().fireworks().layer()->numChildren(), 0u);
  engine::Engine& e = run.game().engine();
  // Read before the tap, because the tap changes the scene at once and the level is no longer the
  // current one afterwards.
  const engine::OwnerId owner = run.level().owner();
  const std::size_t tweensBefore = e.tweens.count();
  ASSERT_GT(e.liveRegistrations(owner), 0);
  run.game().tap(20, 20);  // the score bar's retry still answers under the curtain
  EXPECT_EQ(run.game().sceneName(), "redir1");
  EXPECT_EQ(e.liveRegistrations(owner), 0);
  // This count is not limited to one owner, so it has to drop but need not reach zero.
  EXPECT_LT(e.tweens.count(), tweensBefore);
  const double left = run.now();
  run.game().runUntil(left + 5000);
  expectSilentUntilTheNextLevel(run, left);
}

TEST(EndScreens, LeavingDuringTheStarRevealStopsTheChimes) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  const double won = winTheClimb(run);
  ASSERT_GT(won, 0);
  run.game().runUntil(won + 3400);  // one star revealed
  run.game().tap(20, 20);
  const double left = run.now();
  run.game().runUntil(left + 2000);
  // Catches during the climb play enter.wav too, so only those later than the win count as chimes.
  // Exactly one must remain: the star revealed before leaving at 3400 ms.
  int chimesAfterWin = 0;
  expectSilentUntilTheNextLevel(run, left);
  for (const auto& s : run.game().eventsOf("sound"))
    chimesAfterWin += s["file"] == "enter.wav" && s["t"].get<double>() > won;
  EXPECT_EQ(chimesAfterWin, 1);
}

TEST(EndScreens, TheGuideOfferTurnsTheGuideOnAndOffAndALossWithTheGuideOnOffersNothing) {
  struct Case {
    bool guideOn;
    bool pausedAtLoss;  // the overlay is open when the flight runs out, and closed after
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    const bool guideOn = c.guideOn;
    SCOPED_TRACE(c.pausedAtLoss ? "paused at the loss" : "playing at the loss");
    pvtest::TempDir dir;
    pvtest::seedBox(dir.path(), "scores", {{"HelperOn", guideOn}});
    LevelRun run(4, pvtest::testLayout("column.json"), dir);
    run.fireAt(2000);
    // Opens the overlay while the pimlet is in flight, so the loss arrives underneath it.
    if (c.pausedAtLoss) run.game().tap(460, 20);
    while (!run.level().lossPanel().shown()) run.game().runFrames(1);
    EXPECT_EQ(run.level().lossPanel().helpPicture() != nullptr, !guideOn);
    // With the guide already on there is no offer to tap, so this case ends with the missing
    // picture.
    if (guideOn) continue;
    if (c.pausedAtLoss) {
      // the score bar's pause still closes the overlay; the offer stays shown and live
      run.game().tap(460, 20);
      ASSERT_FALSE(run.level().pauseOverlay().paused());
      run.game().runUntil(run.now() + 3100);
      EXPECT_DOUBLE_EQ(run.level().pauseOverlay().guidePair().off->alpha(), 1);
      EXPECT_GT(run.level().pauseOverlay().guidePair().on->alpha(), 0);
    } else {
      run.game().runFrames(3);  // the offer answers at once, while it still fades in
    }
    // The same spot switches both ways: the first tap stores HelperOn as 1 and the second as 0,
    // each in the box file right after the tap.
    run.game().tap(370, 280);
    EXPECT_TRUE(run.level().options().guide);
    EXPECT_EQ(pvtest::readBoxFile(dir.path(), "scores").at("HelperOn"), 1);
    run.game().tap(370, 280);
    EXPECT_FALSE(run.level().options().guide);
    EXPECT_EQ(pvtest::readBoxFile(dir.path(), "scores").at("HelperOn"), 0);
  }
}

TEST(EndScreens, UnderACurtainThePauseOverlayNoLongerOpens) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  run.fireAt(2000);
  while (!run.level().lossPanel().shown()) run.game().runFrames(1);
  run.game().tap(460, 20);
  // The curtain blocks opening only; an overlay opened before the loss can still be closed from
  // the same spot.
  EXPECT_FALSE(run.level().pauseOverlay().paused());
}

TEST(EndScreens, ASecondCallOfEitherScreenAddsNothing) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  run.fireAt(2000);
  while (!run.level().lossPanel().shown()) run.game().runFrames(1);
  // Counted on the first frame the panel shows, so anything the level adds to its group and keeps
  // there in the next three seconds fails the comparison.
  const std::size_t children = run.level().group()->numChildren();
  // a balloon-free level cannot float off; fire the loss again through the flight limit
  run.game().runUntil(run.now() + 3000);
  EXPECT_EQ(run.level().group()->numChildren(), children);
  EXPECT_EQ(pvtest::soundsOn(run.game(), 2).size(), 1u);
}

}  // namespace
