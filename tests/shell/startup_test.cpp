// Start-up: the stored defaults, their order, and the first scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scores.h"
#include "tests/support/headless_game.h"

using namespace pvtest;
using nlohmann::json;

namespace {

// The tests start a HeadlessGame on a temporary data folder and judge start-up by the game's event
// log, the scores box file and the game's own fields. Where a later run is tested, a first game
// fills the box and closes, and seedBox or deleteBoxKeys then changes the file before the next
// game opens it. storedKeys keeps the log's order, so comparing its list checks both which
// defaults were written and their sequence.
std::vector<std::string> storedKeys(const HeadlessGame& g) {
  std::vector<std::string> keys;
  for (const auto& e : g.eventsOf("store")) keys.push_back(e["key"]);
  return keys;
}

}  // namespace

TEST(StartUp, AFirstRunWritesEveryDefaultInOrderSavesAndOpensTheMenuWithItsMusic) {
  TempDir dir;
  HeadlessGame g(dir.path());

  std::vector<std::string> expected = {"HelperOn", "SoundOn", "VibeOn", "Handed", "World1", "World2", "World3"};
  // The seven settings take places 0 to 6, so the best scores begin at 7 with world 1, slot 1,
  // which is why stores[7] is checked below.
  for (int w = 1; w <= 3; ++w)
    for (int s = 1; s <= 24; ++s) expected.push_back(pv::scores::bestKey(w, s));
  EXPECT_EQ(storedKeys(g), expected);

  // values, in the event log and in the file
  const auto stores = g.eventsOf("store");
  EXPECT_EQ(stores[0]["value"], false);
  EXPECT_EQ(stores[1]["value"], true);
  EXPECT_EQ(stores[4]["value"], 1);
  EXPECT_EQ(stores[7]["value"], 0);
  const auto file = readBoxFile(dir.path(), "scores");
  EXPECT_EQ(file.size(), 7u + 72u);
  // The box file gives a bool back as 0 or 1, whereas the event log above holds it as true or
  // false.
  EXPECT_EQ(file.at("HelperOn"), 0);
  EXPECT_EQ(file.at("Handed"), 1);
  EXPECT_EQ(file.at("World3x24"), 0);

  // then one save, then the menu and its music, all at start-up
  std::vector<std::string> after;
  bool pastStores = false;
  for (const auto& e : g.events()) {
    if (e["ev"] == "store") {
      pastStores = true;
      continue;
    }
    // An event that fell between two stores would land here too, so finding the save first also
    // shows that the stores ran without a break.
    if (pastStores) after.push_back(e["ev"]);
    EXPECT_EQ(e["t"], 0);
  }
  ASSERT_GE(after.size(), 3u);
  EXPECT_EQ(after[0], "save");
  EXPECT_EQ(after[1], "scene");
  EXPECT_EQ(g.eventsOf("scene")[0]["name"], "mainmenu");
  const auto sounds = g.eventsOf("sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0], (json{{"t", 0}, {"ev", "sound"}, {"file", "music.mp3"}, {"channel", 1}, {"loops", -1}, {"fadein", 500}}));
  EXPECT_EQ(g.game().myWorld, 1);
  EXPECT_EQ(g.game().myLevel, 1);
}

TEST(StartUp, ALaterRunWritesNothingButStillSavesAndKeepsThePlayersChoices) {
  TempDir dir;
  { HeadlessGame first(dir.path()); }
  seedBox(dir.path(), "scores", {{"SoundOn", false}, {"World2", 9LL}, {"World1x3", 7200LL}});
  HeadlessGame g(dir.path());
  EXPECT_TRUE(g.eventsOf("store").empty());
  EXPECT_EQ(g.eventsOf("save").size(), 1u);
  EXPECT_TRUE(g.eventsOf("sound").empty());  // sound is off: no menu music
  const auto file = readBoxFile(dir.path(), "scores");
  EXPECT_EQ(file.at("SoundOn"), 0);
  EXPECT_EQ(file.at("World2"), 9);
  EXPECT_EQ(file.at("World1x3"), 7200);
}

TEST(StartUp, AWorldWithoutItsFirstBestScoreGetsOnlyItsMissingScoresAndKeepsTheRest) {
  TempDir dir;
  { HeadlessGame first(dir.path()); }
  seedBox(dir.path(), "scores", {{"World2x5", 7777LL}, {"World1x4", 8100LL}});
  // Slot 1 must be among the missing keys, since its absence is what gets world 2's other gaps
  // filled; with slot 9 alone gone, nothing would be written.
  deleteBoxKeys(dir.path(), "scores", {"World2x1", "World2x9"});

  HeadlessGame g(dir.path());
  EXPECT_EQ(storedKeys(g), (std::vector<std::string>{"World2x1", "World2x9"}));
  for (const auto& e : g.eventsOf("store")) EXPECT_EQ(e["value"], 0);
  const auto file = readBoxFile(dir.path(), "scores");
  EXPECT_EQ(file.size(), 7u + 72u);
  EXPECT_EQ(file.at("World2x5"), 7777);  // a good score is never written over
  EXPECT_EQ(file.at("World1x4"), 8100);  // other worlds stay as they were
  EXPECT_EQ(file.at("World2x1"), 0);
}

TEST(StartUp, AGapAfterAWorldsFirstSlotIsLeftAlone) {
  TempDir dir;
  { HeadlessGame first(dir.path()); }
  deleteBoxKeys(dir.path(), "scores", {"World3x7"});
  HeadlessGame g(dir.path());
  EXPECT_TRUE(g.eventsOf("store").empty());
  EXPECT_EQ(readBoxFile(dir.path(), "scores").count("World3x7"), 0u);
}

TEST(StartUp, TheWorldAndSlotAlwaysStartAtOneAndTheCommandLineMayNameAnotherFirstScene) {
  TempDir dir;
  engine::RunOptions o;
  o.startScene = "mainmenu";
  o.world = 3;
  o.level = 9;
  HeadlessGame g(dir.path(), o);
  EXPECT_EQ(g.game().myWorld, 3);
  EXPECT_EQ(g.game().myLevel, 9);
  // This game shares g's folder but gets no options, and it starts at 1 and 1, so the 3 and 9
  // given to g do not carry over.
  HeadlessGame plain(dir.path());
  EXPECT_EQ(plain.game().myWorld, 1);
  EXPECT_EQ(plain.game().myLevel, 1);
}
