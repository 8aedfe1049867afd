/*
 * Taps the buttons around a running level and checks what each one changes: the pause overlay, its
 * three toggles, and the ways out to the menu, a retry or the next level. Taps go through tapAt at
 * fixed screen points, and the results are read from the level's state, the saved "scores" box and
 * the event log. The pause tests rely on the game running on beneath the overlay. The exit test
 * brings a new game to the right screen for each button with reachScreen or a pause, then checks
 * that the tap leaves nothing of the level registered.
 */
#include <gtest/gtest.h>

#include "tests/levels/level_test_support.h"

namespace {

using pvtest::LevelRun;

constexpr double kFrame = 1000.0 / 30.0;

struct Spot {
  double x, y;
};
// The pause spot works both ways: a second tap there closes the overlay again.
constexpr Spot kPause{460, 20}, kHudRetry{20, 20};
constexpr Spot kOverlayMenu{170, 95}, kOverlayRetry{240, 95}, kOverlayPlay{310, 95};
constexpr Spot kSoundToggle{170, 225}, kVibeToggle{240, 225}, kGuideToggle{310, 225};

void tapAt(LevelRun& run, Spot s) { run.game().tap(s.x, s.y); }

// Keeps the order of the log, so the last element is the latest value stored under `key`.
std::vector<nlohmann::json> storesOf(LevelRun& run, const std::string& key) {
  std::vector<nlohmann::json> out;
  for (const auto& e : run.game().eventsOf("store"))
    if (e["key"] == key) out.push_back(e);
  return out;
}

TEST(LevelChrome, ThePauseOverlayHidesThePlayAndStopsNothing) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  const double shot = run.fireAt(1500 + kFrame);
  tapAt(run, kPause);
  EXPECT_TRUE(run.level().pauseOverlay().paused());
  run.game().runUntil(shot + 400);
  EXPECT_DOUBLE_EQ(run.level().pauseOverlay().dim()->alpha(), 0.8);
  EXPECT_DOUBLE_EQ(run.level().worldLayer()->alpha(), 0);
  // The button is moved 480 points, from 420 to 900, beyond the right edge of the screen, so it
  // cannot be tapped while the level is hidden.
  EXPECT_DOUBLE_EQ(run.level().fireButton()->x(), 420 + 480);
  // the pimlet flew on under the overlay and was caught; the hop counter ran on
  EXPECT_EQ(run.level().currentVossik(), 2);
  // the catch's timers arm the button under the overlay, and the hop counter counts
  run.game().runUntil(shot + 2500);
  EXPECT_TRUE(run.level().fireArmed());
  EXPECT_GE(run.level().hopTicks(), 1);
  EXPECT_TRUE(run.game().engine().audio.isPlaying(3, run.now()));
  // the play button closes it again
  tapAt(run, kOverlayPlay);
  EXPECT_FALSE(run.level().pauseOverlay().paused());
  // The button is back as soon as the tap is handled, while the layers get another 400 ms to
  // finish fading.
  EXPECT_DOUBLE_EQ(run.level().fireButton()->x(), 420);
  run.game().runUntil(run.now() + 400);
  EXPECT_DOUBLE_EQ(run.level().worldLayer()->alpha(), 1);
  EXPECT_DOUBLE_EQ(run.level().pauseOverlay().dim()->alpha(), 0);
}

TEST(LevelChrome, OpeningAndClosingWithinTheFadeLeavesTheFireButtonInPlace) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  run.game().runUntil(500);
  tapAt(run, kPause);
  tapAt(run, kPause);  // within 300 ms: the button moves left first...
  // Both moves are relative, which is why their order does not matter: closing takes 420 to -60,
  // and the opening's late move adds 480 and ends at 420 again. Setting fixed positions instead
  // would leave the button off screen here.
  EXPECT_DOUBLE_EQ(run.level().fireButton()->x(), 420 - 480);
  run.game().runUntil(run.now() + 400);  // ...and the opening's move brings it back
  EXPECT_DOUBLE_EQ(run.level().fireButton()->x(), 420);
}

TEST(LevelChrome, EachToggleStoresAndSavesItsKeyAtOnce) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  run.game().runUntil(500);
  tapAt(run, kPause);
  run.game().runUntil(900);
  struct Case {
    Spot spot;
    const char* key;
  };
  for (const Case& c : {Case{kSoundToggle, "SoundOn"}, Case{kVibeToggle, "VibeOn"}, Case{kGuideToggle, "HelperOn"}}) {
    // Read from the saved file, so start-up must have written the defaults before the first toggle
    // is tapped.
    const bool before = pvtest::readBoxFile(dir.path(), "scores").at(c.key) != 0;
    const std::size_t saves = run.game().eventsOf("save").size();
    tapAt(run, c.spot);
    EXPECT_EQ(pvtest::readBoxFile(dir.path(), "scores").at(c.key) != 0, !before) << c.key;
    // One tap makes exactly one save, so a setting is on disk without waiting for the level to
    // end.
    EXPECT_EQ(run.game().eventsOf("save").size(), saves + 1) << c.key;
    ASSERT_FALSE(storesOf(run, c.key).empty()) << c.key;
    EXPECT_EQ(storesOf(run, c.key).back()["value"], !before) << c.key;
  }
  // Each setting was flipped once from its default: sound and vibration began on, the guide off.
  const auto& o = run.level().options();
  EXPECT_FALSE(o.sound);
  EXPECT_FALSE(o.vibe);
  EXPECT_TRUE(o.guide);
  // sound off stopped every channel; guide on shows the current vossik's Aimer
  EXPECT_FALSE(run.game().engine().audio.isPlaying(3, run.now()));
  EXPECT_DOUBLE_EQ(run.level().vossik(1).aimer->alpha(), 1);
  // turning vibration on vibrates once, and sound on restarts the level music
  const std::size_t vibrations = run.game().eventsOf("vibrate").size();
  tapAt(run, kVibeToggle);
  EXPECT_EQ(run.game().eventsOf("vibrate").size(), vibrations + 1);
  tapAt(run, kSoundToggle);
  const auto music = pvtest::soundsOn(run.game(), 3);
  ASSERT_FALSE(music.empty());
  EXPECT_EQ(music.back()["file"], "level1.mp3");
  EXPECT_EQ(music.back()["loops"], -1);
  EXPECT_EQ(music.back()["fadein"], 300);
}

TEST(LevelChrome, ALevelStartedWithSoundOffPlaysNoMusic) {
  pvtest::TempDir dir;
  // Seeded before the level is built, so the setting is already off when the music would start.
  // The shot and its catch must stay silent as well.
  pvtest::seedBox(dir.path(), "scores", {{"SoundOn", false}});
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  run.fireAt(1500 + kFrame);
  run.game().runUntil(3000);
  EXPECT_TRUE(run.game().eventsOf("sound").empty());
}

// Where the button lives, which decides the preparation: an end screen has to be reached, the
// overlay has to be opened, and the score bar is tapped straight from play.
enum class Through { Screen, Overlay, Hud };

struct ExitCase {
  const char* name;
  Through through;
  bool win;           // for the end screens: which one
  Spot spot;          // what to tap
  const char* scene;  // where it leads
  // The game's current slot after the tap; only the next button moves it, from 4 to 5.
  int levelAfter;
};

// Ends with the win or loss panel shown and settled. The moment of the first shot decides the
// outcome: at about 1533 ms the pimlet is caught and the climb goes on, while the shot at 2000 ms
// meets no catch and the flight runs out.
void reachScreen(LevelRun& run, bool win) {
  if (win) {
    run.fireAt(1500 + kFrame);
    for (int hop = 2; hop <= 10; ++hop) {
      while (run.level().currentVossik() < hop) run.game().runFrames(1);
      run.fireWhenArmed();
    }
    while (!run.level().winPanel().shown()) run.game().runFrames(1);
  } else {
    run.fireAt(2000);
    while (!run.level().lossPanel().shown()) run.game().runFrames(1);
  }
  run.game().runUntil(run.now() + 6000);  // every button has slid in
}

TEST(LevelChrome, EveryExitLeadsThroughItsRedirectWithNothingOfTheLevelLeft) {
  const ExitCase cases[] = {
      {"GoMenu from the loss", Through::Screen, false, {190, 215}, "redirmenu", 4},
      {"GoRetry from the loss", Through::Screen, false, {270, 215}, "redir1", 4},
      {"GoMenu from the win", Through::Screen, true, {140, 230}, "redirmenu", 4},
      {"GoRetry from the win", Through::Screen, true, {240, 230}, "redir1", 4},
      {"GoNext from the win", Through::Screen, true, {340, 230}, "redir1", 5},
      {"PauseGoMenu", Through::Overlay, false, kOverlayMenu, "redirmenu", 4},
      {"PauseRetry", Through::Overlay, false, kOverlayRetry, "redir1", 4},
      {"the score bar's retry", Through::Hud, false, kHudRetry, "redir1", 4},
  };
  for (const ExitCase& c : cases) {
    pvtest::TempDir dir;
    LevelRun run(4, pvtest::testLayout("column.json"), dir);
    if (c.through == Through::Screen) {
      reachScreen(run, c.win);
    } else {
      run.fireAt(1500 + kFrame);  // a pimlet in flight, timers and tweens running
      if (c.through == Through::Overlay) {
        tapAt(run, kPause);
        run.game().runUntil(run.now() + 400);
      }
    }
    engine::Engine& e = run.game().engine();
    const engine::OwnerId owner = run.level().owner();
    // Makes the zero below mean something: the level must hold registrations before the tap for
    // their removal to be tested.
    ASSERT_GT(e.liveRegistrations(owner), 0) << c.name;
    tapAt(run, c.spot);
    // Checked without running another frame, so the scene change and the cleanup must both be
    // complete when the tap returns.
    EXPECT_EQ(run.game().sceneName(), c.scene) << c.name;
    EXPECT_EQ(e.liveRegistrations(owner), 0) << c.name;
    EXPECT_EQ(e.scenes.leftoverReports(), 0) << c.name;
    EXPECT_EQ(e.physics.bodyCount(), 0) << c.name;
    EXPECT_EQ(run.game().game().myLevel, c.levelAfter) << c.name;
    const auto stops = run.game().eventsOf("stop");
    ASSERT_FALSE(stops.empty()) << c.name;
    EXPECT_EQ(stops.back()["channel"], -1) << c.name;
    // nothing of the old level sounds any more
    const double left = run.now();
    // The check below allows no sound at all from `left` on, not even the next level's music, so
    // this stretch must end before that music begins.
    run.game().runUntil(left + 900);
    for (const auto& s : run.game().eventsOf("sound"))
      EXPECT_LT(s["t"].get<double>(), left) << c.name << ": " << s.dump();
  }
}

}  // namespace
