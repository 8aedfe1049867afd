// The world chooser: the shared drag of the three cards, the snap and its deciding card,
// the backdrop fades, taps against swipes, the deaf start, the choice and the back button.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/shell/stub_scene.h"
#include "tests/support/headless_game.h"

using namespace pvtest;
using nlohmann::json;

namespace {

constexpr double kCardY = 180;

engine::RunOptions inChooser(int world = 1) {
  engine::RunOptions o;
  o.startScene = "selectworld";
  o.world = world;
  return o;
}

json only(const json& tree, const std::string& image) {
  auto nodes = nodesWithImage(tree, image);
  if (nodes.size() != 1) {
    ADD_FAILURE() << nodes.size() << " nodes showing " << image;
    return json::object();
  }
  return nodes[0];
}

std::string card(int w) { return "IMAGES/world" + std::to_string(w) + ".png"; }
std::string backdrop(int w) { return "IMAGES/world" + std::to_string(w) + "bg.jpg"; }

std::array<double, 3> cardXs(const HeadlessGame& g) {
  const json d = g.dump();
  return {only(d, card(1))["sx"].get<double>(), only(d, card(2))["sx"].get<double>(), only(d, card(3))["sx"].get<double>()};
}

std::array<double, 3> backdropAlphas(const HeadlessGame& g) {
  const json d = g.dump();
  return {only(d, backdrop(1))["alpha"].get<double>(), only(d, backdrop(2))["alpha"].get<double>(),
          only(d, backdrop(3))["alpha"].get<double>()};
}

/// A finger that presses at x, slides by dx in a few moves, lifts, and the row settles.
void drag(HeadlessGame& g, double x, double dx) {
  g.down(1, x, kCardY);
  for (int i = 1; i <= 4; ++i) g.move(1, x + dx * i / 4, kCardY);
  g.up(1, x + dx, kCardY);
  g.runUntil(g.now() + 200);
}

/// The world the player sees: the highest-numbered backdrop at alpha 1.
int worldSeen(const std::array<double, 3>& alphas) {
  for (int w = 3; w >= 1; --w)
    if (alphas[w - 1] == 1) return w;
  return 0;
}

}  // namespace

TEST(WorldChooser, OpensWithWorldOneCentredAndItsBackdropShown) {
  TempDir dir;
  HeadlessGame g(dir.path(), inChooser(3));  // world 1 is centred whatever was chosen before
  g.runUntil(400);
  EXPECT_EQ(cardXs(g), (std::array<double, 3>{240, 460, 680}));
  EXPECT_EQ(backdropAlphas(g), (std::array<double, 3>{1, 0, 0}));
  const json d = g.dump();
  EXPECT_EQ(only(d, "IMAGES/selecttitle.png")["sy"], 40);
  EXPECT_EQ(only(d, "IMAGES/back.png")["sx"], 40);
  for (int w = 1; w <= 3; ++w) {
    EXPECT_EQ(only(d, card(w))["sy"], kCardY);
    EXPECT_EQ(only(d, card(w))["width"], 200);
  }
}

TEST(WorldChooser, ADragSnapsTheRowToTheCardThatDecides) {
  struct Case {
    const char* what;
    bool fromCardTwo;  // start with card 2 centred
    double x, dx;
    int centred;
    std::array<double, 3> backdrops;  // judged where the cards stood at the release
  };
  const Case cases[] = {
      {"101 left from card 1: card 2", false, 240, -101, 2, {1, 1, 0}},
      {"100 left from card 1: back to card 1", false, 240, -100, 1, {1, 0, 0}},
      {"200 right from card 1: no card inside, card 1", false, 240, 200, 1, {1, 0, 0}},
      {"150 right on card 2's edge: card 1", false, 400, 150, 1, {1, 0, 0}},
      {"110 right from card 2: cards 1 and 2 inside, card 2", true, 240, 110, 2, {1, 1, 0}},
      {"120 right from card 2: card 1", true, 240, 120, 1, {1, 0, 0}},
      {"350 left on card 3 from card 2: past the end, card 3", true, 470, -350, 3, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    HeadlessGame g(dir.path(), inChooser());
    g.runUntil(300);
    if (c.fromCardTwo) {
      drag(g, 240, -220);
      ASSERT_EQ(cardXs(g), (std::array<double, 3>{20, 240, 460}));
      ASSERT_EQ(backdropAlphas(g), (std::array<double, 3>{0, 1, 0}));
    }
    drag(g, c.x, c.dx);
    const auto xs = cardXs(g);
    EXPECT_EQ(xs[c.centred - 1], 240);
    EXPECT_EQ(xs[1] - xs[0], 220);  // the row keeps its spacing
    EXPECT_EQ(xs[2] - xs[1], 220);
    EXPECT_EQ(backdropAlphas(g), c.backdrops);
    EXPECT_EQ(worldSeen(backdropAlphas(g)), c.centred);
    EXPECT_EQ(g.sceneName(), "selectworld");
  }
}

TEST(WorldChooser, TheWholeRowFollowsTheFingerAndSnapsInAHundredAndFiftyMs) {
  TempDir dir;
  HeadlessGame g(dir.path(), inChooser());
  g.runUntil(300);
  g.down(1, 250, kCardY);
  g.move(1, 180, kCardY);
  EXPECT_EQ(cardXs(g), (std::array<double, 3>{170, 390, 610}));
  g.move(1, 120, kCardY);  // card 2 at 330, inside the window
  g.up(1, 120, kCardY);
  const double released = g.now();
  g.runUntil(released + 70);
  const auto midway = cardXs(g);
  EXPECT_LT(midway[1], 330);
  EXPECT_GT(midway[1], 240);
  const double alphaMidway = backdropAlphas(g)[1];
  EXPECT_GT(alphaMidway, 0);
  EXPECT_LT(alphaMidway, 1);
  g.runUntil(released + 150);
  EXPECT_EQ(cardXs(g), (std::array<double, 3>{20, 240, 460}));
  EXPECT_EQ(backdropAlphas(g)[1], 1);
}

TEST(WorldChooser, APressThatMovesTheCardLessThanFivePointsIsATap) {
  struct Case {
    const char* what;
    std::vector<double> path;  // finger x after each move, from 240
    bool tap;
  };
  const Case cases[] = {
      {"still", {}, true},
      {"4 points left", {236}, true},
      {"4 points right", {244}, true},
      {"5 points left", {235}, false},
      {"5 points right", {245}, false},
      {"wandered 60 points and came back within 5", {270, 300, 280, 243}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    HeadlessGame g(dir.path(), inChooser());
    addStubScene(g, "selectlevel");
    g.game().myWorld = 3;
    g.runUntil(300);
    g.down(1, 240, kCardY);
    for (double x : c.path) g.move(1, x, kCardY);
    const double end = c.path.empty() ? 240 : c.path.back();
    g.up(1, end, kCardY);
    g.runUntil(g.now() + 1100);
    EXPECT_EQ(g.sceneName(), c.tap ? "selectlevel" : "selectworld");
    EXPECT_EQ(g.game().myWorld, c.tap ? 1 : 3);
    if (!c.tap) {
      EXPECT_EQ(cardXs(g)[0], 240);  // a swipe that snaps back
    }
  }
}

TEST(WorldChooser, TouchesInTheFirst250MsMoveNothing) {
  TempDir dir;
  HeadlessGame g(dir.path(), inChooser());
  addStubScene(g, "selectlevel");
  g.runUntil(1);
  g.down(1, 240, kCardY);
  g.move(1, 60, kCardY);
  g.up(1, 60, kCardY);
  g.tap(240, kCardY);  // still before 250 ms
  EXPECT_LT(g.now(), 250);
  g.runUntil(1500);
  EXPECT_EQ(cardXs(g), (std::array<double, 3>{240, 460, 680}));
  EXPECT_EQ(g.sceneName(), "selectworld");
  // and then they answer
  g.tap(240, kCardY);
  g.runUntil(g.now() + 1100);
  EXPECT_EQ(g.sceneName(), "selectlevel");
}

TEST(WorldChooser, TappingCardTwoOnTheEdgeChoosesWorldTwo) {
  TempDir dir;
  HeadlessGame g(dir.path(), inChooser());
  addStubScene(g, "selectlevel");
  g.runUntil(300);
  g.tap(420, kCardY);  // the edge of card 2 that shows at the right
  const double tapped = g.now() - 1000.0 / 30;  // tap() lifts the finger one frame before it returns
  EXPECT_EQ(g.game().myWorld, 2);
  g.runUntil(tapped + 150);
  json d = g.dump();
  EXPECT_EQ(only(d, card(2))["sx"], 240);
  EXPECT_GT(only(d, card(1))["alpha"].get<double>(), 0);  // fading over 500 ms
  // The chosen card lies above the others.
  const auto images = findNodes(d, [](const json& n) { return n.contains("image"); });
  EXPECT_EQ(images.back()["image"], card(2));
  g.runUntil(tapped + 500);
  d = g.dump();
  EXPECT_EQ(only(d, card(1))["alpha"], 0);
  EXPECT_EQ(only(d, card(3))["alpha"], 0);
  EXPECT_EQ(backdropAlphas(g), (std::array<double, 3>{1, 0, 0}));  // world 1's stays
  // The cards are deaf now: a drag moves nothing.
  drag(g, 240, -150);
  EXPECT_EQ(only(g.dump(), card(2))["sx"], 240);
  g.runUntil(tapped + 1100);
  EXPECT_EQ(g.sceneName(), "selectlevel");
  const double shown = sceneShownAt(g, "selectlevel");
  EXPECT_GE(shown, tapped + 1000 - 1);
  EXPECT_LT(shown, tapped + 1000 + 34);
  EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
}

TEST(WorldChooser, TheChoiceClicksOnlyWithSoundOn) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn);
    TempDir dir;
    seedBox(dir.path(), "scores", {{"SoundOn", soundOn}});
    HeadlessGame g(dir.path(), inChooser());
    addStubScene(g, "selectlevel");
    g.runUntil(300);
    g.tap(240, kCardY);
    const auto sounds = g.eventsOf("sound");
    ASSERT_EQ(sounds.size(), soundOn ? 1u : 0u);
    if (soundOn) {
      EXPECT_EQ(sounds[0]["file"], "click.mp3");
      EXPECT_EQ(sounds[0]["channel"], 2);
    }
  }
}

TEST(WorldChooser, TheBackButtonStaysLiveAfterAChoiceAndTheGridNeverOpens) {
  struct Case {
    const char* what;
    double backAt;  // ms after the scene was built; a card is tapped at 300 first when > 300
  };
  for (const Case c : {Case{"while deaf", 100}, Case{"browsing", 280}, Case{"after the choice", 900}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    HeadlessGame g(dir.path(), inChooser());
    addStubScene(g, "selectlevel");
    if (c.backAt > 300) {
      g.runUntil(300);
      g.tap(240, kCardY);
    }
    g.runUntil(c.backAt);
    g.tap(40, 40);
    g.runUntil(3000);
    EXPECT_EQ(g.sceneName(), "mainmenu");
    EXPECT_EQ(sceneShownAt(g, "selectlevel"), -1);
    // a click for the choice, if any, and one for the back button, on channel 2
    int clicks = 0;
    for (const auto& s : g.eventsOf("sound"))
      if (s["file"] == "click.mp3" && s["channel"] == 2) ++clicks;
    EXPECT_EQ(clicks, c.backAt > 300 ? 2 : 1);
    EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
  }
}

TEST(WorldChooser, FromTheTitleScreenPlayThenTheCentredCardOpensWorldOnesGrid) {
  TempDir dir;
  HeadlessGame g(dir.path());
  g.runUntil(3000);
  g.tap(180, 130);  // play
  EXPECT_EQ(g.sceneName(), "selectworld");
  g.runUntil(g.now() + 500);
  const double before = g.now();
  g.tap(240, kCardY);
  const double tapped = before + 2 * 1000.0 / 30;
  g.runUntil(tapped + 1100);
  EXPECT_EQ(g.sceneName(), "selectlevel");
  EXPECT_EQ(g.game().myWorld, 1);
  const double shown = sceneShownAt(g, "selectlevel");
  EXPECT_GE(shown, tapped + 1000 - 1);
  EXPECT_LT(shown, tapped + 1000 + 34);
  EXPECT_EQ(nodesWithImage(g.dump(), "IMAGES/world1title.png").size(), 1u);
  // The menu music played on all the way: started once, never stopped.
  EXPECT_TRUE(g.eventsOf("stop").empty());
  int music = 0;
  for (const auto& s : g.eventsOf("sound")) music += s["file"] == "music.mp3";
  EXPECT_EQ(music, 1);
  EXPECT_TRUE(g.engine().audio.isPlaying(1, g.now()));
}

TEST(WorldChooser, ACancelledTouchIsNotJudgedAndTheNextTouchSnapsTheRow) {
  TempDir dir;
  HeadlessGame g(dir.path(), inChooser());
  addStubScene(g, "selectlevel");
  g.runUntil(300);
  g.down(1, 240, kCardY);
  g.move(1, 100, kCardY);
  g.engine().input.queue({engine::TouchPhase::Cancelled, 1, 100, kCardY});
  g.runUntil(g.now() + 500);
  EXPECT_EQ(cardXs(g), (std::array<double, 3>{100, 320, 540}));  // left unsnapped
  EXPECT_EQ(backdropAlphas(g), (std::array<double, 3>{1, 0, 0}));
  // The next swipe snaps from there: card 2, now at 310, decides.
  drag(g, 320, -10);
  EXPECT_EQ(cardXs(g), (std::array<double, 3>{20, 240, 460}));
  EXPECT_EQ(backdropAlphas(g), (std::array<double, 3>{0, 1, 0}));
  EXPECT_EQ(g.sceneName(), "selectworld");
}
