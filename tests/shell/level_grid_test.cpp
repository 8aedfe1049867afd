// The level grid: every tile's look from the stored progress and best scores, which tiles
// take taps, where a tap leads, and the back button.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/shell/stub_scene.h"
#include "tests/support/headless_game.h"

using namespace pvtest;
using nlohmann::json;

namespace {

using Seed = std::vector<std::pair<std::string, std::variant<bool, long long>>>;

// Six slots to a row, 70 apart. Slot 6 gives 65 + 70 * 5 = 415, and slot 7 starts again at 65.
double cellX(int slot) { return 65 + 70 * ((slot - 1) % 6); }
// The integer division gives the row, counted from 0: slots 1 to 6 lie at 100, and slot 24 at 100
// + 60 * 3 = 280.
double cellY(int slot) { return 100 + 60 * ((slot - 1) / 6); }

engine::RunOptions inGrid(int world) {
  engine::RunOptions o;
  o.startScene = "selectlevel";
  o.world = world;
  return o;
}

bool startsWith(const json& n, const char* prefix) {
  // The contains check must come first, since text nodes may carry no image and reading a missing
  // key of a const json is undefined.
  return n.contains("image") && n["image"].get<std::string>().rfind(prefix, 0) == 0;
}

// Exact comparison works because the expected positions are sums of whole numbers.
bool at(const json& n, double x, double y) { return n["sx"] == x && n["sy"] == y; }

/// What a player sees of one slot's tile.
struct Seen {
  std::string tile;
  bool padlock = false;
  std::string star;    // "" when hidden
  std::string number;  // "" when hidden
  bool taps = false;
  // EXPECT_EQ in expectTiles needs this. All five fields take part, so an unexpected padlock or
  // star fails as well as a missing one.
  bool operator==(const Seen&) const = default;
};

// GoogleTest prints a mismatch through this operator. It names only the parts that are present, to
// keep the two looks easy to compare.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{" << s.tile << (s.padlock ? " padlock" : "") << " star:" << s.star << " number:" << s.number
            << (s.taps ? " taps" : "") << "}";
}

// Rebuilds a tile's look from the flat list of nodes in its column, telling them apart by picture
// name and by height within the cell. A node that fits no branch is ignored, and a part that is
// not found keeps its default, which means absent.
Seen seenTile(const json& tree, int slot) {
  const double x = cellX(slot), y = cellY(slot);
  Seen s;
  for (const json& n : findNodes(tree, [&](const json& n) { return n["sx"] == x; })) {
    // A part can be in the tree with alpha 0. The player does not see it, so it counts as hidden.
    const bool shown = n["alpha"].get<double>() > 0;
    // The goal banana sits 10 lower than a tile would: 290 instead of 280 for slot 24. Rows are 60
    // apart, so accepting both heights cannot pick up a neighbour's tile.
    if ((startsWith(n, "IMAGES/level") || startsWith(n, "IMAGES/banana")) && (at(n, x, y) || at(n, x, y + 10))) {
      s.tile = n["image"].get<std::string>();
      s.taps = n["touch"];
    } else if (n.contains("image") && n["image"] == "IMAGES/padlock.png" && at(n, x, y)) {
      s.padlock = shown;
    } else if (startsWith(n, "IMAGES/star") && at(n, x, y)) {
      if (shown) s.star = n["image"];
    } else if (n["type"] == "text" && at(n, x, y - 8)) {
      // The number is drawn 8 above the cell's centre.
      if (shown) s.number = n["text"];
    }
  }
  return s;
}

// The looks of the grid's table.
Seen lockedVossik() { return {"IMAGES/levelgrey.png", true, "", "", false}; }
// Uses the same purple picture as a bonus slot passed without a banana. Only the padlock, the
// number and the taps tell the two apart.
Seen lockedBonus() { return {"IMAGES/levelpurple.png", true, "", "", false}; }
Seen open(int slot) { return {"IMAGES/levelblue.png", false, "", std::to_string(slot), true}; }
Seen passed(int slot, int stars) {
  return {"IMAGES/levelblue.png", false, "IMAGES/star" + std::to_string(stars) + ".png", std::to_string(slot), true};
}
// A won bonus slot changes its tile picture as well as gaining stars, whereas a passed vossik slot
// stays blue.
Seen passedBonus(int slot, int stars) {
  return {"IMAGES/levelbonus.png", false, "IMAGES/star" + std::to_string(stars) + ".png", std::to_string(slot), true};
}
Seen bonusWithoutBanana(int slot) { return {"IMAGES/levelpurple.png", false, "", std::to_string(slot), true}; }
// Shows no number and takes no taps, because slot 24 is not a level to play.
Seen goal() { return {"IMAGES/banana.png", false, "", "", false}; }

std::string scoresKey(int world) { return "World" + std::to_string(world); }

bool bonus(int slot) { return slot == 6 || slot == 12 || slot == 18; }

void expectTiles(const json& tree, const std::map<int, Seen>& expected) {
  for (const auto& [slot, look] : expected) EXPECT_EQ(seenTile(tree, slot), look) << "slot " << slot;
}

}  // namespace

TEST(LevelGrid, AWorldNeverPlayedOpensOnlySlotOne) {
  TempDir dir;
  HeadlessGame g(dir.path(), inGrid(2));
  g.runUntil(400);
  const json d = g.dump();
  std::map<int, Seen> expected{{1, open(1)}, {24, goal()}};
  // Slots 1 and 24 are set above, so the loop fills in just the 22 locked ones between them.
  for (int slot = 2; slot <= 23; ++slot) expected[slot] = bonus(slot) ? lockedBonus() : lockedVossik();
  expectTiles(d, expected);
  EXPECT_EQ(nodesWithImage(d, "IMAGES/world2bg.jpg").size(), 1u);
  EXPECT_EQ(nodesWithImage(d, "IMAGES/world2title.png").size(), 1u);
  EXPECT_TRUE(nodesWithImage(d, "IMAGES/pimletsmile2.png").empty());
}

TEST(LevelGrid, TilesFollowProgressAndBestScores) {
  struct Case {
    const char* what;
    int world;
    Seed seed;
    std::map<int, Seen> expected;
  };
  // Slots below the stored progress P are passed, slot P is open and those above are locked. Stars
  // change at 6000 and 8700: 5999 gives one, 6000 and 8699 give two, 8700 gives three. A bonus
  // slot shows stars only with a best above 0, so 2500 gives one star and 0 gives none.
  const Case cases[] = {
      {"slot 5 just won (P = 7): the bonus slot passed by, slot 7 open",
       1,
       {{"World1", 7LL}, {"World1x1", 9100LL}, {"World1x2", 7000LL}, {"World1x3", 100LL}, {"World1x4", 6000LL},
        {"World1x5", 8700LL}},
       {{1, passed(1, 3)},
        {2, passed(2, 2)},
        {3, passed(3, 1)},
        {4, passed(4, 2)},
        {5, passed(5, 3)},
        {6, bonusWithoutBanana(6)},
        {7, open(7)},
        {8, lockedVossik()},
        {12, lockedBonus()},
        {18, lockedBonus()},
        {24, goal()}}},
      {"the star thresholds, and won bonus slots",
       3,
       {{"World3", 20LL}, {"World3x1", 5999LL}, {"World3x2", 6000LL}, {"World3x3", 8699LL}, {"World3x4", 8700LL},
        {"World3x5", 0LL}, {"World3x6", 2500LL}, {"World3x12", 10000LL}, {"World3x18", 0LL}},
       {{1, passed(1, 1)},
        {2, passed(2, 2)},
        {3, passed(3, 2)},
        {4, passed(4, 3)},
        {5, passed(5, 1)},  // a vossik slot below P shows its stars whatever its best
        {6, passedBonus(6, 1)},
        {12, passedBonus(12, 3)},
        {18, bonusWithoutBanana(18)},
        {19, passed(19, 1)},
        {20, open(20)},
        {21, lockedVossik()},
        {24, goal()}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    // The box is written before the game is built, so the grid is drawn from these values.
    seedBox(dir.path(), "scores", c.seed);
    HeadlessGame g(dir.path(), inGrid(c.world));
    g.runUntil(400);
    expectTiles(g.dump(), c.expected);
  }
}

TEST(LevelGrid, OnlyTheTilesOfOpenAndPassedSlotsTakeTaps) {
  // The lowest progress, one just past each of the first two bonus slots, and the highest, where
  // slot 23 has been won.
  for (long long progress : {1LL, 7LL, 13LL, 24LL}) {
    SCOPED_TRACE(progress);
    TempDir dir;
    seedBox(dir.path(), "scores", {{"World1", progress}});
    HeadlessGame g(dir.path(), inGrid(1));
    g.runUntil(400);
    std::vector<std::pair<double, double>> touchable;
    for (const json& n : findNodes(g.dump(), [](const json& n) { return n["touch"] == true; }))
      touchable.emplace_back(n["sx"], n["sy"]);
    std::vector<std::pair<double, double>> expected{{40, 40}};  // the back button
    // Capped at 23 because progress 24 means that slot 23 is won, not that the goal can be tapped.
    // Progress 7 gives the back button and seven tiles. The lists are compared in tree order: back
    // button first, then slots ascending.
    for (int slot = 1; slot <= std::min<long long>(progress, 23); ++slot) expected.emplace_back(cellX(slot), cellY(slot));
    EXPECT_EQ(touchable, expected);
  }
}

TEST(LevelGrid, SlotTwentyThreeWonShowsTheTiltedSmilingPimletBehindTheBanana) {
  TempDir dir;
  // 24 is the progress that stands for a win in slot 23.
  seedBox(dir.path(), "scores", {{"World2", 24LL}});
  HeadlessGame g(dir.path(), inGrid(2));
  g.runUntil(400);
  const json d = g.dump();
  const auto smiles = nodesWithImage(d, "IMAGES/pimletsmile2.png");
  ASSERT_EQ(smiles.size(), 1u);
  EXPECT_EQ(smiles[0]["sx"], 415);
  EXPECT_EQ(smiles[0]["sy"], 270);
  EXPECT_EQ(smiles[0]["rotation"], 10);
  EXPECT_EQ(smiles[0]["width"], 50);
  const auto bananas = nodesWithImage(d, "IMAGES/banana.png");
  ASSERT_EQ(bananas.size(), 1u);
  EXPECT_EQ(bananas[0]["sy"], 290);
  EXPECT_FALSE(bananas[0]["touch"]);
  // behind: drawn first
  const auto images = findNodes(d, [](const json& n) { return n.contains("image"); });
  // Both will be found, since the size checks above ended the test otherwise. The -1 could
  // therefore not slip through the comparison below.
  int smileAt = -1, bananaAt = -1;
  for (int i = 0; i < static_cast<int>(images.size()); ++i) {
    if (images[i]["image"] == "IMAGES/pimletsmile2.png") smileAt = i;
    if (images[i]["image"] == "IMAGES/banana.png") bananaAt = i;
  }
  EXPECT_LT(smileAt, bananaAt);
  // The smiling pimlet shares slot 24's column but matches none of seenTile's branches, so the
  // goal's look is unchanged.
  EXPECT_EQ(seenTile(d, 24), goal());
  // No best score is stored for slot 23, yet being below the progress is enough for one star.
  EXPECT_EQ(seenTile(d, 23), passed(23, 1));
}

TEST(LevelGrid, ATapOnATileRoutesBySlotAndWorld) {
  struct Case {
    int world, slot;
    long long progress;
    bool soundOn;
    const char* scene;
  };
  // Slot 1 leads to the world's intro, the bonus slots 6 and 12 to its fire scene, and the rest to
  // its game scene. Each route ends in the number of the world, not of the slot.
  const Case cases[] = {
      {3, 1, 1, true, "intro3"},  {2, 12, 13, true, "fire2"}, {1, 7, 7, true, "game1"},
      {1, 6, 13, false, "fire1"}, {2, 5, 9, false, "game2"},  {1, 23, 24, true, "game1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene + std::string(" slot ") + std::to_string(c.slot));
    TempDir dir;
    seedBox(dir.path(), "scores", {{scoresKey(c.world), c.progress}, {"SoundOn", c.soundOn}});
    HeadlessGame g(dir.path(), inGrid(c.world));
    addStubScene(g, c.scene);
    g.runUntil(400);
    // Marks the end of the log so far, so that only what the tap causes is examined.
    const std::size_t before = g.events().size();
    // on the padlock's and the number's spot too: they let the tap through
    g.tap(cellX(c.slot), cellY(c.slot) - 8);
    EXPECT_EQ(g.sceneName(), c.scene);
    EXPECT_EQ(g.game().myLevel, c.slot);
    EXPECT_EQ(g.game().myWorld, c.world);
    std::vector<json> after(g.events().begin() + before, g.events().end());
    ASSERT_FALSE(after.empty());
    // The stop has to be the very first event. If the click came before it, the stop on all
    // channels would cut the click off too.
    EXPECT_EQ(after[0]["ev"], "stop");
    EXPECT_EQ(after[0]["channel"], -1);
    int clicks = 0;
    // Adds 1 for each event that meets all three conditions, so a doubled click is caught as well
    // as a missing one.
    for (const auto& e : after) clicks += e["ev"] == "sound" && e["file"] == "click.mp3" && e["channel"] == 2;
    EXPECT_EQ(clicks, c.soundOn ? 1 : 0);
  }
}

TEST(LevelGrid, TapsOnALockedTileItsPadlockOrTheGoalDoNothing) {
  TempDir dir;
  seedBox(dir.path(), "scores", {{"World1", 3LL}});
  HeadlessGame g(dir.path(), inGrid(1));
  // Covers each kind of scene a world 1 tile can lead to, so a tap wrongly let through would show
  // up as a change of scene.
  for (const char* name : {"game1", "fire1", "intro1"}) addStubScene(g, name);
  // A marker that none of the tapped slots 4, 5, 6 and 24 would write, so any tap that sets the
  // level is noticed.
  g.game().myLevel = 9;
  g.runUntil(400);
  const std::size_t before = g.events().size();
  g.tap(cellX(4), cellY(4));       // locked
  g.tap(cellX(6) + 12, cellY(6));  // a locked bonus slot, off its padlock
  g.tap(cellX(5), cellY(5));       // on the padlock
  g.tap(cellX(24), cellY(24));     // the goal
  // Leaves time for a delayed reaction to appear before the checks.
  g.runUntil(g.now() + 500);
  EXPECT_EQ(g.sceneName(), "selectlevel");
  EXPECT_EQ(g.game().myLevel, 9);
  EXPECT_EQ(g.events().size(), before);  // not a sound, not a stop
}

TEST(LevelGrid, TheBackButtonReturnsToTheChooserAndTheMusicPlaysOn) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn);
    TempDir dir;
    seedBox(dir.path(), "scores", {{"SoundOn", soundOn}});
    HeadlessGame g(dir.path(), inGrid(3));
    g.runUntil(400);
    const std::size_t before = g.events().size();
    g.tap(40, 40);
    EXPECT_EQ(g.sceneName(), "selectworld");
    std::vector<std::string> evs;
    // Keeps only the kinds of events, so the comparison covers both what happened and in which
    // order.
    for (auto it = g.events().begin() + before; it != g.events().end(); ++it) evs.push_back((*it)["ev"]);
    // No stop is in either list, which is what shows that the music plays on. With the sound off
    // the click is missing and just the scene change remains.
    const std::vector<std::string> expected =
        soundOn ? std::vector<std::string>{"sound", "scene"} : std::vector<std::string>{"scene"};
    EXPECT_EQ(evs, expected);
    EXPECT_EQ(g.game().myWorld, 3);
    EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
  }
}
