// The two transit scenes between a level and what follows it: "redir1" starts the scene of
// `myLevel`, "redirmenu" starts the menu music again and opens the level grid.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/stub_scene.h"
#include "tests/support/headless_game.h"

using namespace pvtest;
using nlohmann::json;

namespace {

/// The children of the scene on screen.
std::size_t objectsOnScreen(const HeadlessGame& g) {
  const json d = g.dump();
  // The scene on show is the last child of the root, so scenes below it are not counted.
  return d["children"].back()["children"].size();
}

}  // namespace

TEST(LevelRedirect, StartsTheBonusSceneForBonusSlotsAndTheVossikSceneForEveryOther) {
  struct Case {
    int world, level;
    const char* scene;
  };
  // World gives the number and slot gives the kind: world 2 slot 12 leads to "fire2", world 2 slot
  // 23 to "game2". Slots 7 and 19 check the neighbours just after a bonus slot.
  const Case cases[] = {{1, 6, "fire1"},  {2, 12, "fire2"}, {3, 18, "fire3"}, {2, 1, "game2"},  // no intro again
                        {1, 19, "game1"}, {3, 5, "game3"},  {2, 23, "game2"}, {1, 7, "game1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene + std::string(" slot ") + std::to_string(c.level));
    TempDir dir;
    HeadlessGame g(dir.path(), startIn("redir1", c.world, c.level));
    // Registered before the clock moves, so the redirect finds a simple scene under the level's
    // name.
    addStubScene(g, c.scene);
    // Checking at 950 and again at 1000 pins the change to the full second.
    g.runUntil(950);
    EXPECT_EQ(g.sceneName(), "redir1");
    EXPECT_EQ(objectsOnScreen(g), 0u);  // nothing but the fade
    g.runUntil(1000);
    EXPECT_EQ(g.sceneName(), c.scene);
    EXPECT_EQ(sceneShownAt(g, c.scene), 1000);
    EXPECT_EQ(g.game().myLevel, c.level);
    EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
  }
}

TEST(LevelRedirect, ReadsTheSlotWhenItsTimerFires) {
  TempDir dir;
  HeadlessGame g(dir.path(), startIn("redir1", 2, 5));
  // Both possible targets exist, so a slot read too early would show up as "game2" and not as an
  // unknown scene.
  addStubScene(g, "game2");
  addStubScene(g, "fire2");
  g.runUntil(500);
  // Changed halfway through the wait: 5 is an ordinary slot, 6 a bonus one. Had the slot been read
  // on entry, the game would end up in "game2".
  g.game().myLevel = 6;
  g.runUntil(1100);
  EXPECT_EQ(g.sceneName(), "fire2");
  // -1 stands for a scene that was never shown.
  EXPECT_EQ(sceneShownAt(g, "game2"), -1);
}

TEST(LevelRedirect, WaitsItsSecondWhateverThePlayerDoes) {
  TempDir dir;
  HeadlessGame g(dir.path(), startIn("redir1", 1, 3));
  addStubScene(g, "game1");
  g.runUntil(300);
  // Taps during the wait must neither shorten it nor make a sound.
  g.tap(240, 160);
  g.tap(40, 40);
  g.runUntil(950);
  EXPECT_EQ(g.sceneName(), "redir1");
  EXPECT_TRUE(g.eventsOf("sound").empty());
  g.runUntil(1000);
  EXPECT_EQ(g.sceneName(), "game1");
}

TEST(MenuRedirect, RestartsTheMenuMusicWhenSoundIsOnAndOpensTheGridAfterASecond) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn);
    TempDir dir;
    seedBox(dir.path(), "scores", {{"SoundOn", soundOn}});
    HeadlessGame g(dir.path(), startIn("redirmenu", 2, 4));
    g.runUntil(950);
    EXPECT_EQ(g.sceneName(), "redirmenu");
    EXPECT_EQ(objectsOnScreen(g), 0u);
    g.runUntil(1000);
    EXPECT_EQ(g.sceneName(), "selectlevel");
    EXPECT_EQ(sceneShownAt(g, "selectlevel"), 1000);
    // The world passed at the start has to reach the grid, hence the title of world 2.
    EXPECT_EQ(nodesWithImage(g.dump(), "IMAGES/world2title.png").size(), 1u);
    const auto sounds = g.eventsOf("sound");
    if (soundOn) {
      ASSERT_EQ(sounds.size(), 1u);
      // The music starts at time 0, on entering the redirect, not when the grid opens a second
      // later.
      EXPECT_EQ(sounds[0], (json{{"t", 0}, {"ev", "sound"}, {"file", "music.mp3"}, {"channel", 1}, {"loops", -1}, {"fadein", 500}}));
      const auto volumes = g.eventsOf("volume");
      ASSERT_EQ(volumes.size(), 1u);
      EXPECT_EQ(volumes[0]["channel"], 1);
      EXPECT_EQ(volumes[0]["value"], 1);
      EXPECT_TRUE(g.engine().audio.isPlaying(1, g.now()));
    } else {
      EXPECT_TRUE(sounds.empty());
    }
    EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
  }
}

TEST(MenuRedirect, ReadsSoundAfreshAndTheGridShowsWhatTheLevelJustStored) {
  TempDir dir;
  seedBox(dir.path(), "scores", {{"SoundOn", false}});
  HeadlessGame g(dir.path(), startIn("selectlevel", 1, 1));
  g.runUntil(400);
  // The baseline: no three-star picture yet, so the one found later comes from the values stored
  // below.
  EXPECT_EQ(nodesWithImage(g.dump(), "IMAGES/star3.png").size(), 0u);
  // A level switched sound on in its pause overlay, was won and left by its menu exit.
  engine::Box& box = g.engine().store.box("scores");
  // Changes the running game's own box, as the game has long since loaded its file.
  box.set("SoundOn", true);
  box.set("World1x1", 9000LL);
  // World1 holds the progress; 2 makes the second slot playable.
  box.set("World1", 2LL);
  box.save();
  g.engine().scenes.gotoScene("redirmenu");
  // The wait counts from the scene change, and the clock already stands at 400 or later.
  const double left = g.now();
  g.runUntil(left + 1100);
  EXPECT_EQ(g.sceneName(), "selectlevel");
  const auto sounds = g.eventsOf("sound");
  // Sound was off at launch, so this one event can only come from the redirect reading the setting
  // again.
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["file"], "music.mp3");
  const json d = g.dump();
  const auto stars = nodesWithImage(d, "IMAGES/star3.png");
  ASSERT_EQ(stars.size(), 1u);
  EXPECT_EQ(stars[0]["sx"], 65);
  EXPECT_EQ(stars[0]["alpha"], 1);
  // slot 2 now open: its tile takes taps
  const auto touchable = findNodes(d, [](const json& n) { return n["touch"] == true && n["sx"] == 135 && n["sy"] == 100; });
  EXPECT_EQ(touchable.size(), 1u);
}
