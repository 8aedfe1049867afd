// The title screen: its entry, the peeking pimlet, the options and about panels, the
// option toggles and the exits.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "tests/support/headless_game.h"

using namespace pvtest;
using nlohmann::json;

namespace {

// Drives the title screen in a headless game whose clock moves when a test calls runUntil, with
// taps placed at screen coordinates. A test builds a temporary directory, seeds stored values or
// settings there if it needs them, then builds the game, because the start-up state depends on
// those files. Results are read back from three places: the dumped scene tree, the event log and
// the saved box file. The lookup here takes the picture's file name and an index among equal
// pictures; a missing node is recorded as a failure and yields an empty object, so the test
// carries on.
json one(const json& tree, const std::string& image, std::size_t index = 0) {
  auto nodes = nodesWithImage(tree, image);
  if (nodes.size() <= index) {
    ADD_FAILURE() << "no node " << index << " showing " << image;
    return json::object();
  }
  return nodes[index];
}

// Keeps log order, so callers can check sequence as well as content. The lower bound is inclusive:
// an event stamped with the very moment of the tap still counts.
std::vector<std::string> evNames(const std::vector<json>& events, double from) {
  std::vector<std::string> out;
  for (const auto& e : events)
    if (e["t"].get<double>() >= from) out.push_back(e["ev"]);
  return out;
}

// Ordered from the top row to the bottom one, which lets the index give the place: parked at 590 +
// 55 * i, so 590, 645, 700 and 755.
const char* const kRowImages[] = {"IMAGES/butsoundon.png", "IMAGES/butvibeon.png", "IMAGES/butguideon.png",
                                  "IMAGES/buthandright.png"};

}  // namespace

TEST(MainMenu, RestsAtItsPlacesAfterTheEntry) {
  TempDir dir;
  HeadlessGame g(dir.path());
  g.runUntil(3000);
  const json d = g.dump();
  struct Place {
    const char* image;
    double x, y, alpha;
  };
  for (const Place p : {Place{"IMAGES/play.png", 180, 130, 1}, Place{"IMAGES/options.png", 70, 150, 1},
                        Place{"IMAGES/butabout.png", 140, 240, 1}, Place{"IMAGES/facebook.png", 440, 130, 1},
                        Place{"IMAGES/exit.png", 440, 190, 1}, Place{"IMAGES/title.png", 240, 40, 1},
                        Place{"IMAGES/aboutbg.png", 270, 670, 1}}) {
    const json n = one(d, p.image);
    EXPECT_EQ(n["sx"], p.x) << p.image;
    EXPECT_EQ(n["sy"], p.y) << p.image;
    EXPECT_EQ(n["alpha"], p.alpha) << p.image;
    // Title and about background are plain pictures and must not take touches; the other five in
    // the list are buttons.
    EXPECT_TRUE(n["touch"] == (std::string(p.image) != "IMAGES/title.png" && std::string(p.image) != "IMAGES/aboutbg.png"))
        << p.image;
  }
  // the option rows are parked below the screen, toggles showing their stored state
  EXPECT_EQ(one(d, "IMAGES/butsoundon.png")["sy"], 590);
  EXPECT_EQ(one(d, "IMAGES/buthandright.png")["sy"], 755);
  // A switched-off "on" picture rests at 0.01 instead of 0 because alpha 0 takes no touches, and
  // this picture has to stay tappable to switch the option on again.
  EXPECT_EQ(one(d, "IMAGES/butguideon.png")["alpha"], 0.01);  // the guide is off by default
  EXPECT_EQ(one(d, "IMAGES/butguideoff.png")["alpha"], 1);
  EXPECT_EQ(one(d, "IMAGES/butsoundoff.png")["alpha"], 0);
}

TEST(MainMenu, TheButtonsDropInOnTheirOwnTimesAndTheSmallOnesFadeIn) {
  TempDir dir;
  HeadlessGame g(dir.path());
  g.runUntil(600);
  // The three times separate the drops: at 600 about is still above the screen, at 1600 it has
  // landed while play has yet to move.
  EXPECT_EQ(one(g.dump(), "IMAGES/butabout.png")["sy"], -130);
  g.runUntil(1600);
  EXPECT_EQ(one(g.dump(), "IMAGES/butabout.png")["sy"], 240);
  EXPECT_EQ(one(g.dump(), "IMAGES/play.png")["sy"], -130);
  EXPECT_FALSE(one(g.dump(), "IMAGES/exit.png")["touch"]);  // alpha 0 takes no touches yet
  g.runUntil(2100);
  EXPECT_TRUE(one(g.dump(), "IMAGES/exit.png")["touch"]);
}

TEST(MainMenu, ThePimletPeeksAndBlinksOnItsClock) {
  TempDir dir;
  HeadlessGame g(dir.path());
  struct At {
    double ms;
    double y;
    const char* sequence;
  };
  // up in 1500 ms, held for 300, down in 1500, hidden for 700; blinks at 2000, 5000, 10000
  for (const At a : {At{1500, 130, "Pimlet"}, At{1800, 130, "Pimlet"}, At{2000, 131.15, "PimletBlink"},
                     At{2300, 148.35, "Pimlet"}, At{3300, 500, "Pimlet"}, At{5000, 148.35, "PimletBlink"},
                     At{5300, 131.15, "Pimlet"}, At{5500, 130, "Pimlet"}, At{10000, 131.15, "PimletBlink"}}) {
    // One game serves all the rows, so the times must ascend. A full cycle is 1500 + 300 + 1500 +
    // 700 = 4000 ms, which puts 10000 at 2000 ms into the third cycle, the same height as at 2000.
    // Rising mirrors falling: 5000 is 500 ms before the top and 2300 is 500 ms after leaving it,
    // both at 148.35.
    g.runUntil(a.ms);
    const json p = one(g.dump(), "IMAGES/PimletMenu.png");
    EXPECT_NEAR(p["sy"].get<double>(), a.y, 0.01) << a.ms;
    EXPECT_EQ(p["sequence"], a.sequence) << a.ms;
  }
}

TEST(MainMenu, TheCloudsDriftTenPointsASecondAndWrapOneScreenApart) {
  TempDir dir;
  HeadlessGame g(dir.path());
  g.runUntil(1000);
  auto clouds = nodesWithImage(g.dump(), "IMAGES/clouds.png");
  // Fatal on purpose, since the next lines index both clouds.
  ASSERT_EQ(clouds.size(), 2u);
  EXPECT_NEAR(clouds[0]["x"].get<double>(), 230, 1e-6);
  EXPECT_NEAR(clouds[1]["x"].get<double>(), 710, 1e-6);
  // From a start at 240, ten points a second reach -240 after 48 s. At 48.1 s the second cloud is
  // near 239 and the first, moved behind it, near 719.
  g.runUntil(48100);  // the first cloud has passed x -240 and jumped behind the second
  clouds = nodesWithImage(g.dump(), "IMAGES/clouds.png");
  EXPECT_GT(clouds[0]["x"].get<double>(), clouds[1]["x"].get<double>());
  EXPECT_NEAR(clouds[0]["x"].get<double>() - clouds[1]["x"].get<double>(), 480, 0.5);
}

TEST(MainMenu, SwitchingSoundOffInTheOptionsPanelStoresSavesStopsAndParksTheRowsAgain) {
  TempDir dir;
  HeadlessGame g(dir.path());
  g.runUntil(3000);
  g.tap(70, 150);  // options
  g.runUntil(4200);
  const json open = g.dump();
  EXPECT_EQ(one(open, "IMAGES/butsoundon.png")["sy"], 110);
  EXPECT_EQ(one(open, "IMAGES/buthandright.png")["sy"], 275);
  // The menu slides left by one screen width, 480, while the rows rise by the same amount, from
  // 590 to 110.
  EXPECT_EQ(one(open, "IMAGES/play.png")["sx"], 180 - 480);
  EXPECT_FALSE(one(open, "IMAGES/options.png")["touch"]);
  EXPECT_TRUE(one(open, "IMAGES/back.png", 0)["touch"]);  // the options back button

  // Taken right before the tap, so the event list below holds what the tap caused and nothing from
  // the opening of the panel.
  const double before = g.now();
  g.tap(210, 110);  // sound off
  // The exact list also proves that no click is played: the setting is already off when the click
  // would sound.
  EXPECT_EQ(evNames(g.events(), before), (std::vector<std::string>{"store", "save", "stop"}));
  const auto stores = g.eventsOf("store");
  // The time is copied from the event itself, so the comparison pins down all the other fields and
  // also rejects extra ones.
  EXPECT_EQ(stores.back(), (json{{"t", stores.back()["t"]}, {"ev", "store"}, {"box", "scores"}, {"key", "SoundOn"}, {"value", false}}));
  EXPECT_EQ(g.eventsOf("stop").back()["channel"], 1);
  // Booleans come back from the box file as integers, hence 0 here and 1 when sound is switched
  // on.
  EXPECT_EQ(readBoxFile(dir.path(), "scores").at("SoundOn"), 0);

  g.runUntil(g.now() + 300);
  g.tap(50, 110);  // back, and no click now that sound is off
  // Long enough for the panel to slide shut; positions read earlier would be somewhere on the way.
  g.runUntil(g.now() + 1100);
  const json closed = g.dump();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(one(closed, kRowImages[i])["sy"], 590 + 55 * i) << kRowImages[i];
  EXPECT_EQ(one(closed, "IMAGES/play.png")["sx"], 180);
  EXPECT_EQ(one(closed, "IMAGES/butsoundon.png")["alpha"], 0.01);
  EXPECT_EQ(one(closed, "IMAGES/butsoundoff.png")["alpha"], 1);
  EXPECT_EQ(g.eventsOf("sound").size(), 2u);  // the music and the click that opened the panel
}

TEST(MainMenu, SoundSwitchedBackOnClicksOnceAndFadesTheMusicInOverThreeSeconds) {
  TempDir dir;
  // Seeded before the game exists, so that it starts up silent and neither the music nor the click
  // is logged.
  seedBox(dir.path(), "scores", {{"SoundOn", false}});
  HeadlessGame g(dir.path());
  g.runUntil(3000);
  g.tap(70, 150);  // options: silent
  g.runUntil(4200);
  EXPECT_TRUE(g.eventsOf("sound").empty());
  g.tap(210, 110);  // the switched-off on-picture at alpha 0.01 still takes the tap
  const auto sounds = g.eventsOf("sound");
  // Click and music both come from this one tap: sound is on by the time the click is due. They
  // use separate channels, so neither cuts the other off.
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0]["file"], "click.mp3");
  EXPECT_EQ(sounds[0]["channel"], 2);
  EXPECT_EQ(sounds[1]["file"], "music.mp3");
  EXPECT_EQ(sounds[1]["channel"], 1);
  EXPECT_EQ(sounds[1]["loops"], -1);
  EXPECT_EQ(sounds[1]["fadein"], 3000);
  EXPECT_EQ(readBoxFile(dir.path(), "scores").at("SoundOn"), 1);
}

TEST(MainMenu, EachToggleStoresItsOwnKeyAndOnlyVibrationOnVibrates) {
  struct Case {
    double y;
    const char* key;
    long long stored;
    int vibrations;
  };
  // The y values are the rows below sound, 110 + 55 * i. Stored values are the opposite of the
  // defaults: vibration starts on and becomes 0, the guide starts off and becomes 1.
  for (const Case c : {Case{165, "VibeOn", 0, 0}, Case{220, "HelperOn", 1, 0}, Case{275, "Handed", 0, 0}}) {
    // A fresh directory and game for each case, so defaults apply again and the event counts start
    // at zero.
    TempDir dir;
    HeadlessGame g(dir.path());
    g.runUntil(3000);
    g.tap(70, 150);
    g.runUntil(4200);
    g.tap(210, c.y);
    EXPECT_EQ(g.eventsOf("store").back()["key"], c.key);
    EXPECT_EQ(readBoxFile(dir.path(), "scores").at(c.key), c.stored) << c.key;
    EXPECT_EQ(g.eventsOf("vibrate").size(), static_cast<std::size_t>(c.vibrations)) << c.key;
    EXPECT_EQ(g.eventsOf("sound").back()["file"], "click.mp3");
  }
  TempDir dir;
  // Vibration is on by default, so it has to be seeded off before a tap can switch it on.
  seedBox(dir.path(), "scores", {{"VibeOn", false}});
  HeadlessGame g(dir.path());
  g.runUntil(3000);
  g.tap(70, 150);
  g.runUntil(4200);
  g.tap(210, 165);  // vibration on: one buzz
  EXPECT_EQ(g.eventsOf("vibrate").size(), 1u);
  g.runUntil(g.now() + 300);
  g.tap(210, 165);  // and off again: none
  EXPECT_EQ(g.eventsOf("vibrate").size(), 1u);
}

TEST(MainMenu, ABackTapWhileThePanelIsStillSlidingIsIgnored) {
  TempDir dir;
  HeadlessGame g(dir.path());
  g.runUntil(3000);
  g.tap(70, 150);
  g.runUntil(3700);  // the back button is on its way up, near (50, 110) already
  const json mid = g.dump();
  const json back = one(mid, "IMAGES/back.png", 0);
  // Taps the place just read from the dump, since the button is moving and a fixed point could
  // miss it.
  g.tap(back["sx"].get<double>(), back["sy"].get<double>());
  // Had the tap been taken at 3700, the panel would have closed by about 4800; looking at 5000
  // therefore tells an ignored tap from a slow one.
  g.runUntil(5000);
  EXPECT_EQ(one(g.dump(), "IMAGES/back.png", 0)["sy"], 110);  // the panel opened fully and stays
  EXPECT_EQ(one(g.dump(), "IMAGES/butsoundon.png")["sy"], 110);
}

TEST(MainMenu, TheAboutPanelTakesTheSmallButtonsOutOfReachTheOptionsPanelDoesNot) {
  TempDir dir;
  HeadlessGame g(dir.path());
  g.runUntil(3000);
  g.tap(140, 240);  // about
  g.runUntil(4200);
  EXPECT_EQ(one(g.dump(), "IMAGES/aboutbg.png")["sy"], 190);
  // This is where the social button rests in the menu; with the about panel open the same point
  // must open nothing.
  g.tap(440, 130);
  EXPECT_TRUE(g.eventsOf("url").empty());
  g.tap(50, 110);  // about back
  g.runUntil(g.now() + 1100);
  EXPECT_EQ(one(g.dump(), "IMAGES/aboutbg.png")["sy"], 670);
  g.tap(70, 150);  // options
  g.runUntil(g.now() + 1100);
  // The same tap as before, now with the options panel open: here the button still answers.
  g.tap(440, 130);
  const auto urls = g.eventsOf("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["url"], "http://www.facebook.com/VexilorApps/");
  g.tap(440, 190);
  EXPECT_EQ(g.eventsOf("quit").size(), 1u);
}

TEST(MainMenu, PlayingEarlyLeavesNoTimerBehindAndTheMusicPlaysOn) {
  TempDir dir;
  HeadlessGame g(dir.path());
  g.runUntil(100);
  auto* menu = g.engine().scenes.current();
  // The owner value is kept from while the menu is current, because after the scene change the
  // menu can no longer be asked for it.
  const auto owner = menu->owner();
  g.runUntil(1900);
  // the play button is on its way down, still above the screen's edge; tap where it is
  const json play = one(g.dump(), "IMAGES/play.png");
  g.tap(play["sx"].get<double>(), play["sy"].get<double>());
  g.runUntil(2600);
  EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
  // Counts what is still registered under the old menu's owner; a timer left running would show up
  // here.
  EXPECT_EQ(g.engine().liveRegistrations(owner), 0);
  EXPECT_TRUE(g.eventsOf("stop").empty());
}

TEST(MainMenu, SocialPageHostComesFromTheSettingsFile) {
  TempDir dir;
  {
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // game starts. The setting replaces the host and leaves the path as it was.
    std::ofstream(dir.path() + "/settings.json") << R"({"socialHost": "social.example.org"})";
  }
  HeadlessGame g(dir.path());
  g.runUntil(3000);
  g.tap(440, 130);
  ASSERT_EQ(g.eventsOf("url").size(), 1u);
  EXPECT_EQ(g.eventsOf("url")[0]["url"], "http://social.example.org/VexilorApps/");
}
