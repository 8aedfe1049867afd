// Every picture and sprite sheet a vossik level shows, in play, paused, lost and won, is one
// the build drew: none is left to the missing-picture placeholder.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/display/shapes.h"
#include "tests/levels/level_test_support.h"

namespace {

using pvtest::LevelRun;

struct Seen {
  std::set<std::string> shown, missing;
};

void collect(const engine::DisplayObject& o, Seen& seen) {
  if (o.type() == engine::NodeType::Image) {
    const auto& image = static_cast<const engine::Image&>(o);
    seen.shown.insert(image.file());
    if (image.source().empty()) seen.missing.insert(image.file());
  }
  if (o.type() == engine::NodeType::Sprite) {
    const auto& sheet = static_cast<const engine::Sprite&>(o).sheet();
    seen.shown.insert(sheet.file);
    if (sheet.source.empty()) seen.missing.insert(sheet.file);
  }
  if (o.type() == engine::NodeType::Group)
    for (const auto& c : static_cast<const engine::Group&>(o).children()) collect(*c, seen);
}

void look(LevelRun& run, Seen& seen) { collect(*run.game().engine().scenes.view(), seen); }

/// Fires each hop as soon as the fire button is armed, up the straight climb, to the win.
void climbToTheBanana(LevelRun& run) {
  run.fireAt(1500 + 1000.0 / 30.0);
  for (int hop = 2; hop <= 10; ++hop) {
    const double end = run.now() + 3000;
    while (run.level().currentVossik() < hop && run.now() < end) run.game().runFrames(1);
    ASSERT_EQ(run.level().currentVossik(), hop) << "hop into vossik " << hop << " missed";
    run.fireWhenArmed();
  }
  const double end = run.now() + 3000;
  while (!run.level().winPanel().shown() && run.now() < end) run.game().runFrames(1);
  ASSERT_TRUE(run.level().winPanel().shown());
}

TEST(LevelPictures, EveryPictureALevelShowsWasDrawn) {
  Seen seen;
  {
    // A busy night level in play, then paused: the world, the frame and the pause menu.
    pvtest::TempDir dir;
    LevelRun run(9, pvtest::testLayout("busy_night.json"), dir);
    run.game().runUntil(1400);
    look(run, seen);
    run.game().tap(460, 20);
    run.game().runFrames(12);
    look(run, seen);
  }
  {
    // A missed shot with the guide off: the loss screen and its guide offer.
    pvtest::TempDir dir;
    pvtest::seedBox(dir.path(), "scores", {{"HelperOn", false}});
    LevelRun run(4, pvtest::testLayout("column.json"), dir);
    const double shot = run.fireAt(2000);
    run.game().runFrames(4);
    look(run, seen);
    run.game().runUntil(shot + 5500);
    look(run, seen);
  }
  for (int slot : {4, 23}) {
    // Wins: on slot 4 with its retry and next buttons, on slot 23 with the world banner.
    pvtest::TempDir dir;
    pvtest::seedBox(dir.path(), "scores", {{"World1", static_cast<long long>(slot)}});
    LevelRun run(slot, pvtest::testLayout("column.json"), dir);
    climbToTheBanana(run);
    run.game().runUntil(run.now() + 9500);
    look(run, seen);
  }
  EXPECT_TRUE(seen.missing.empty()) << [&] {
    std::string names;
    for (const auto& m : seen.missing) names += " " + m;
    return names;
  }();
  // What must have been looked at for this to mean something.
  for (const char* file :
       {"IMAGES/bg.jpg", "IMAGES/stars.png", "IMAGES/clouds.png", "IMAGES/bgnew.png", "IMAGES/vossik.png",
        "IMAGES/target1.png", "IMAGES/aimer.png", "IMAGES/explosion.png", "IMAGES/fire.png", "IMAGES/pimlet.png",
        "IMAGES/log.png", "IMAGES/baloon.png", "IMAGES/banana.png", "IMAGES/redline.png", "IMAGES/touchlog.png",
        "IMAGES/score1.png", "IMAGES/pause.png", "IMAGES/retrybut.png", "IMAGES/butplay.png", "IMAGES/settings.png",
        "IMAGES/pimletcry.png", "IMAGES/pimletfailed.png", "IMAGES/help.png", "IMAGES/pimletsmile.png",
        "IMAGES/welldone2.png", "IMAGES/star.png", "IMAGES/starempty.png", "IMAGES/butnext.png",
        "IMAGES/complete.png"})
    EXPECT_TRUE(seen.shown.count(file)) << file;
}

}  // namespace
