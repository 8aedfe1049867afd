// The three world intros: their timelines of pictures and sounds, the skip button, and the
// way out to the world's vossik scene with nothing of the intro left running or sounding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/shell/stub_scene.h"
#include "tests/support/headless_game.h"

using namespace pvtest;
using nlohmann::json;

namespace {

// What the tests expect of one world's intro. endMs is the moment it hands over to the level,
// counted from the start of the run.
struct World {
  int number;
  const char* intro;
  const char* level;
  double endMs;
  const char* pimletSheet;
};
// The order matters: the sound test picks a world's own sounds with number - 1, and other tests
// take kWorlds[0] as world 1.
const World kWorlds[] = {{1, "intro1", "game1", 12000, "IMAGES/intro1.png"},
                         {2, "intro2", "game2", 15000, "IMAGES/intro1.png"},
                         {3, "intro3", "game3", 15500, "IMAGES/intro2.png"}};

// Returns a std::string rather than the bare pointer so that callers can append to it with +.
std::string traceOf(const World& w) { return w.intro; }

engine::RunOptions startIn(const World& w) {
  engine::RunOptions o;
  o.startScene = w.intro;
  o.world = w.number;
  o.level = 1;
  return o;
}

/// The logged time of the first frame at or after ms: frames fall every 1000/30 ms.
long long frameAt(double ms) {
  // Rounds up to a whole frame. The small subtraction stops a time that lies exactly on a frame
  // from being pushed to the next one by floating-point error.
  const double frame = std::ceil(ms * 30 / 1000 - 1e-9);
  // The log holds whole milliseconds, so the fraction is cut. For 50 ms the product is 1.5, the
  // frame is 2, its time is 66.67, and the result is 66. The small addition keeps an exact 8500
  // from turning into 8499.
  return static_cast<long long>(std::floor(frame * 1000 / 30 + 1e-6));
}

/// The intro with a stand-in for its level scene, so each test sees only the intro.
struct IntroRun {
  // Must be declared before game: members are built in this order, and the game's constructor
  // argument needs the folder. They are destroyed in reverse, so the folder outlives the game that
  // uses it.
  TempDir dir;
  HeadlessGame game;
  // Noted while the intro is the current scene, so a test can still ask for its live registrations
  // after the level has replaced it.
  engine::OwnerId owner;

  explicit IntroRun(const World& w, bool soundOn = true) : game(seeded(dir, soundOn), startIn(w)) {
    // Added before any time runs, so the level's name already leads to the stub when the intro
    // ends or is skipped.
    addStubScene(game, w.level);
    // The first frame has to run before the current scene can be asked for its owner.
    game.runFrames(1);
    owner = game.engine().scenes.current()->owner();
  }
  // Static because it runs inside the constructor's initializer list, before game exists. It
  // writes the sound setting first and then hands over the path, so the game starts with the
  // setting already in the box.
  static const std::string& seeded(const TempDir& dir, bool soundOn) {
    seedBox(dir.path(), "scores", {{"SoundOn", soundOn}});
    return dir.path();
  }
};

// Expects exactly one node with this picture. With none it records the failure and returns an
// empty object, so the caller does not index an empty list.
json one(const json& tree, const std::string& image) {
  const auto nodes = nodesWithImage(tree, image);
  EXPECT_EQ(nodes.size(), 1u) << image;
  return nodes.empty() ? json::object() : nodes[0];
}

// One logged sound, reduced to the values the tests compare.
struct Heard {
  long long t;
  std::string file;
  int channel;
};

// Keeps the order of the log, which lets callers compare by index and take the last entry as the
// latest sound.
std::vector<Heard> soundsOf(const HeadlessGame& g) {
  std::vector<Heard> out;
  for (const auto& e : g.eventsOf("sound")) out.push_back({e["t"].get<long long>(), e["file"], e["channel"].get<int>()});
  return out;
}

// Channels count from 1 up to and including kChannels. Each is asked about the game's present
// time.
bool nothingPlaying(HeadlessGame& g) {
  for (int c = 1; c <= engine::Audio::kChannels; ++c)
    if (g.engine().audio.isPlaying(c, g.now())) return false;
  return true;
}

}  // namespace

TEST(WorldIntro, PlaysItsSoundsOnTheirChannelsAtTheirTimes) {
  struct Sound {
    double ms;
    const char* file;
    int channel;
  };
  // The four sounds each intro starts with. The last is at 3000 ms and the earliest of the worlds'
  // own sounds is at 8500 ms, so appending the own list keeps the whole in time order, as the
  // comparison by index needs.
  const std::vector<Sound> shared = {
      {0, "intromusic.mp3", 3}, {1000, "blink.mp3", 4}, {2000, "blink.mp3", 4}, {3000, "choir.mp3", 7}};
  const std::vector<Sound> own[] = {
      {{8500, "pop.mp3", 5}, {8700, "pop.mp3", 5}, {8900, "pop.mp3", 5}, {9100, "enter.wav", 6}},
      {{10000, "rocket.mp3", 5}},
      {{9800, "pop.mp3", 8}, {10500, "plane.mp3", 5}},
  };
  for (const World& w : kWorlds) {
    SCOPED_TRACE(traceOf(w));
    IntroRun run(w);
    HeadlessGame& g = run.game;
    // Stopping 40 ms short, which is more than one frame of 33.3 ms, keeps the handover to the
    // level out of this test.
    g.runUntil(w.endMs - 40);
    std::vector<Sound> expected = shared;
    expected.insert(expected.end(), own[w.number - 1].begin(), own[w.number - 1].end());
    const auto heard = soundsOf(g);
    // Ends the test on a wrong count, since the loop below indexes heard with the positions of
    // expected.
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(heard[i].t, frameAt(expected[i].ms)) << expected[i].file;
      EXPECT_EQ(heard[i].file, expected[i].file);
      EXPECT_EQ(heard[i].channel, expected[i].channel) << expected[i].file;
    }
    // Only the music loops, and it fades in at its own volume.
    const auto events = g.eventsOf("sound");
    for (const auto& e : events) EXPECT_EQ(e["loops"], e["file"] == "intromusic.mp3" ? -1 : 0) << e["file"];
    // The music is the first sound logged, so events[0] is the one that fades in.
    EXPECT_EQ(events[0]["fadein"], 1200);
    const auto volumes = g.eventsOf("volume");
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0]["channel"], 3);
    EXPECT_DOUBLE_EQ(volumes[0]["value"].get<double>(), 0.6);
    EXPECT_TRUE(g.eventsOf("stop").empty());
    EXPECT_EQ(g.sceneName(), w.intro);
  }
}

TEST(WorldIntro, EndsInItsWorldsVossikSceneWithAllSoundStoppedAndNothingLeftRunning) {
  for (const World& w : kWorlds) {
    SCOPED_TRACE(traceOf(w));
    IntroRun run(w);
    HeadlessGame& g = run.game;
    g.runUntil(w.endMs - 40);
    // Shows that the music still sounds just before the end. Without this the silence checked
    // later could come from music that had already run out.
    EXPECT_TRUE(g.engine().audio.isPlaying(3, g.now()));
    g.runUntil(w.endMs + 500);
    EXPECT_EQ(g.sceneName(), w.level);
    EXPECT_EQ(sceneShownAt(g, w.level), frameAt(w.endMs));
    const auto stops = g.eventsOf("stop");
    // One stop on channel -1 covers all the channels at once. It must fall on the same frame as
    // the level's appearance.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["channel"], -1);
    EXPECT_EQ(stops[0]["t"], frameAt(w.endMs));
    // No click at the end: only the skip clicks.
    for (const auto& s : g.eventsOf("sound")) EXPECT_NE(s["file"], "click.mp3");
    EXPECT_TRUE(nothingPlaying(g));
    // Asks with the owner noted at the start, because the current scene is now the level. Anything
    // the intro had registered must be gone by this point.
    EXPECT_EQ(g.engine().liveRegistrations(run.owner), 0);
    EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
  }
}

TEST(WorldIntro, SkippingAtAnyMomentGoesStraightToTheLevelWithAClickAndNothingOfTheIntroFiresLater) {
  // Before the pimlet has risen, in the middle of the first pan, and in each intro's
  // second half.
  const double skipTimes[] = {100, 3000, 9000};
  for (const World& w : kWorlds) {
    for (double at : skipTimes) {
      SCOPED_TRACE(traceOf(w) + " skipped at " + std::to_string(int(at)));
      IntroRun run(w);
      HeadlessGame& g = run.game;
      g.runUntil(at);
      // Counted before the tap, because the number depends on world and time. In world 1 at 9000
      // ms it is 7: the four shared sounds and the pops at 8500, 8700 and 8900. After the skip it
      // must be 8 and stay 8.
      const std::size_t heardBefore = soundsOf(g).size();
      EXPECT_EQ(one(g.dump(), "IMAGES/butskip.png")["touch"], true);
      // Taken before the tap, so the 100 ms allowed below, three frames, include whatever time the
      // tap itself uses.
      const double tapped = g.now();
      g.tap(440, 280);
      EXPECT_EQ(g.sceneName(), w.level);
      EXPECT_LE(sceneShownAt(g, w.level), tapped + 100);
      EXPECT_EQ(g.engine().liveRegistrations(run.owner), 0);
      EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
      // All sound stopped, then the click.
      const auto stops = g.eventsOf("stop");
      ASSERT_EQ(stops.size(), 1u);
      EXPECT_EQ(stops[0]["channel"], -1);
      const auto heard = soundsOf(g);
      ASSERT_EQ(heard.size(), heardBefore + 1);
      EXPECT_EQ(heard.back().file, "click.mp3");
      EXPECT_EQ(heard.back().channel, 2);
      // Equal times are allowed, since the stop and the click can fall in the same frame.
      EXPECT_GE(heard.back().t, stops[0]["t"].get<long long>());
      // Past the intro's own end: no timer of it fires, and the level is not asked for twice.
      g.runUntil(w.endMs + 1000);
      EXPECT_EQ(soundsOf(g).size(), heardBefore + 1);
      EXPECT_EQ(g.eventsOf("stop").size(), 1u);
      // One event for the intro and one for the level. A third would mean that the intro's own
      // ending still fired after the skip.
      EXPECT_EQ(g.eventsOf("scene").size(), 2u);
      EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
    }
  }
}

TEST(WorldIntro, WithSoundOffRunsInSilenceAndSkipsWithoutAClick) {
  for (const World& w : kWorlds) {
    SCOPED_TRACE(traceOf(w));
    {
      // The first of two separate runs: this one goes to its natural end, while the next is cut
      // short with a tap. Each block has its own folder and game.
      IntroRun run(w, false);
      run.game.runUntil(w.endMs + 500);
      EXPECT_EQ(run.game.sceneName(), w.level);
      EXPECT_TRUE(run.game.eventsOf("sound").empty());
      EXPECT_TRUE(run.game.eventsOf("volume").empty());
    }
    {
      IntroRun run(w, false);
      run.game.runUntil(4000);
      run.game.tap(440, 280);
      EXPECT_EQ(run.game.sceneName(), w.level);
      EXPECT_TRUE(run.game.eventsOf("sound").empty());
    }
  }
}

TEST(WorldIntro, ThePimletRisesBlinksAndLooksUp) {
  // The pimlet's expected height and animation at one time.
  struct Moment {
    double ms;
    double y;
    const char* sequence;
  };
  // Listed in time order because a single run steps through them. The blinks seen at 1100 and 2050
  // go with the blink sounds at 1000 and 2000, and the second one leads to LookUp rather than back
  // to Look.
  const Moment moments[] = {{100, 460, "Look"},  {750, 270, "Look"},   {1100, 270, "Blink"},
                            {1300, 270, "Look"}, {2050, 270, "Blink"}, {2200, 270, "LookUp"}};
  for (const World& w : kWorlds) {
    SCOPED_TRACE(traceOf(w));
    IntroRun run(w);
    for (const Moment& m : moments) {
      run.game.runUntil(m.ms);
      const json pimlet = one(run.game.dump(), w.pimletSheet);
      EXPECT_EQ(pimlet["sx"], 140) << m.ms;
      EXPECT_DOUBLE_EQ(pimlet["sy"].get<double>(), m.y) << m.ms;
      EXPECT_EQ(pimlet["sequence"], m.sequence) << m.ms;
      EXPECT_DOUBLE_EQ(pimlet["xScale"].get<double>(), 0.5);
    }
    // Halfway up: the rise is linear.
    IntroRun again(w);
    again.game.runUntil(450);
    // 365 is the middle of 460 and 270. The tolerance is there because 450 ms lies between two
    // frames, at 433.3 and 466.7 ms, so the exact middle is never drawn.
    EXPECT_NEAR(one(again.game.dump(), w.pimletSheet)["sy"].get<double>(), 365, 7);
  }
}

TEST(WorldIntro, ThePansBringTheBigBananaIntoViewAndBack) {
  // Where one picture's centre must be on the screen at a given time.
  struct Place {
    int world;
    const char* image;
    double ms, x, y;
  };
  // In world 1 everything that pans shifts by the same 560: the banana goes from -400 to 160 and
  // the pimlet from 270 to 830. That pan ends at 2500 + 2000 = 4500 ms, and the reading at 4550 is
  // more than a frame later, so the position has settled.
  const Place places[] = {
      // world 1: 560 points down in 2000 ms from 2500, back up from 5500
      {1, "IMAGES/bigbanana.png", 2400, 240, -400},
      {1, "IMAGES/sparkle5.png", 2400, 240, -400},
      {1, "IMAGES/bigbanana.png", 4550, 240, 160},
      {1, "IMAGES/sparkle5.png", 4550, 240, 160},
      {1, "IMAGES/bgnew.png", 4550, 240, 660},
      {1, "IMAGES/intro1.png", 4550, 140, 830},
      {1, "IMAGES/bigbanana.png", 7550, 240, -400},
      {1, "IMAGES/intro1.png", 7550, 140, 270},
      {1, "IMAGES/bg.jpg", 4550, 240, 160},
      // world 2: 480 down in 3000 ms, back up from 6500 with the rocket pimlet
      {2, "IMAGES/bgintro.jpg", 2400, 240, -300},
      {2, "IMAGES/bigbanana.png", 5550, 240, 180},
      {2, "IMAGES/bgintro.jpg", 5550, 240, 180},
      {2, "IMAGES/intro1.png", 5550, 140, 750},
      {2, "IMAGES/pimletfire2.png", 5550, 240, 760},
      {2, "IMAGES/bigbanana.png", 9550, 240, -300},
      {2, "IMAGES/bgnew.png", 9550, 240, 100},
      {2, "IMAGES/pimletfire2.png", 9550, 240, 280},
      {2, "IMAGES/intro1.png", 9550, 140, 750},
      {2, "IMAGES/bgintro2.jpg", 5550, 240, 160},
      // world 3: 480 left in 3000 ms, back right from 6500; the pimlet drops from 9600
      {3, "IMAGES/bigbanana.png", 2400, 720, 100},
      {3, "IMAGES/bgintro3.jpg", 5550, 240, 160},
      {3, "IMAGES/bigbanana.png", 5550, 240, 100},
      {3, "IMAGES/intro2.png", 5550, -340, 270},
      {3, "IMAGES/bgintro3.jpg", 9550, 720, 160},
      {3, "IMAGES/intro2.png", 9550, 140, 270},
      {3, "IMAGES/intro2.png", 10150, 140, 750},
      {3, "IMAGES/plane.png", 9550, -100, 100},
  };
  for (const World& w : kWorlds) {
    SCOPED_TRACE(traceOf(w));
    IntroRun run(w);
    for (const Place& p : places) {
      if (p.world != w.number) continue;
      run.game.runUntil(p.ms);
      const json node = one(run.game.dump(), p.image);
      EXPECT_DOUBLE_EQ(node["sx"].get<double>(), p.x) << p.image << " at " << p.ms;
      EXPECT_DOUBLE_EQ(node["sy"].get<double>(), p.y) << p.image << " at " << p.ms;
    }
  }
}

TEST(WorldIntro, SkippingMidPanStopsThePanWhereItIs) {
  IntroRun run(kWorlds[0]);
  HeadlessGame& g = run.game;
  // The first world's pan runs from 2500 to 4500 ms, so the tap comes about a quarter of the way
  // through it.
  g.runUntil(3000);
  g.tap(440, 280);
  const double y = one(g.dump(), "IMAGES/bigbanana.png")["sy"].get<double>();
  // Strictly between the two resting places of -400 and 160, which proves that the pan had begun
  // and was cut off before its end.
  EXPECT_GT(y, -400);
  EXPECT_LT(y, 160);
  g.runUntil(g.now() + 200);  // still fading out
  EXPECT_DOUBLE_EQ(one(g.dump(), "IMAGES/bigbanana.png")["sy"].get<double>(), y);
}

TEST(WorldIntro, EachIntroShowsItsSecondHalf) {
  // In order of time within each world.
  struct Seen {
    int world;
    const char* image;
    double ms;
    const char* field;
    json value;
  };
  // Each change is read shortly before and after it happens. The plane's middle row checks even
  // speed: 12500 lies halfway between 10450 and 14550, and 240 halfway between -100 and 580.
  const Seen seen[] = {
      // world 1: the thought bubbles fade in one by one, the bulb lights and goes, the dream stays
      {1, "IMAGES/intro1.png", 8050, "sequence", "Look"},
      {1, "IMAGES/bub1.png", 8450, "alpha", 0},
      {1, "IMAGES/bub2.png", 8650, "alpha", 0},
      {1, "IMAGES/bub1.png", 8850, "alpha", 1},
      {1, "IMAGES/bub3.png", 8850, "alpha", 0},
      {1, "IMAGES/bub2.png", 9050, "alpha", 1},
      {1, "IMAGES/bub3.png", 9250, "alpha", 1},
      {1, "IMAGES/bub3.png", 9250, "sx", 300},
      {1, "IMAGES/lightbulb.png", 9250, "alpha", 1},
      {1, "IMAGES/pimletbanana.png", 10250, "alpha", 0},
      {1, "IMAGES/lightbulb.png", 10350, "alpha", 0},
      {1, "IMAGES/pimletbanana.png", 10650, "alpha", 1},
      {1, "IMAGES/pimletbanana.png", 10650, "sy", 120},
      // world 2: the rocket pimlet fires, waits half a second, and rises out of the top
      {2, "IMAGES/pimletfire2.png", 9950, "sequence", "Stand"},
      {2, "IMAGES/pimletfire2.png", 10050, "sequence", "Fire"},
      {2, "IMAGES/pimletfire2.png", 10450, "sy", 280},
      {2, "IMAGES/pimletfire2.png", 14550, "sy", -170},
      // world 3: the plane flies across, evenly
      {3, "IMAGES/plane.png", 10450, "sx", -100},
      {3, "IMAGES/plane.png", 12500, "sx", 240},
      {3, "IMAGES/plane.png", 14550, "sx", 580},
  };
  for (const World& w : kWorlds) {
    SCOPED_TRACE(traceOf(w));
    IntroRun run(w);
    for (const Seen& s : seen) {
      if (s.world != w.number) continue;
      run.game.runUntil(s.ms);
      const json node = one(run.game.dump(), s.image);
      // Numbers get a small tolerance because fades and moves are computed in floating point.
      // Texts must match exactly.
      if (s.value.is_number())
        EXPECT_NEAR(node[s.field].get<double>(), s.value.get<double>(), 0.01) << s.image << " at " << s.ms;
      else
        EXPECT_EQ(node[s.field], s.value) << s.image << " at " << s.ms;
    }
  }
}

TEST(WorldIntro, TheSkipButtonLiesOnTopOfEverything) {
  for (const World& w : kWorlds) {
    SCOPED_TRACE(traceOf(w));
    IntroRun run(w);
    run.game.runUntil(400);
    // Held by value, because back() gives a reference into the dump, which would dangle if the
    // dump is a temporary. The reference top then points into this copy. The last child is drawn
    // last and so lies on top.
    const json scene = run.game.dump()["children"].back();
    const json& top = scene["children"].back();
    EXPECT_EQ(top["image"], "IMAGES/butskip.png");
    EXPECT_EQ(top["sx"], 440);
    EXPECT_EQ(top["sy"], 280);
  }
}

TEST(WorldIntro, IntroOneHandsTheRealLevelANewStartWithNoIntroSoundLeft) {
  TempDir dir;
  // Built without IntroRun, which would put a stub in place of game1. This run must reach the real
  // level.
  HeadlessGame g(dir.path(), startIn(kWorlds[0]));
  g.runFrames(1);
  const auto owner = g.engine().scenes.current()->owner();
  g.runUntil(12500);
  EXPECT_EQ(g.sceneName(), "game1");
  EXPECT_EQ(g.engine().liveRegistrations(owner), 0);
  EXPECT_EQ(g.engine().scenes.leftoverReports(), 0);
  for (int c = 1; c <= engine::Audio::kChannels; ++c) {
    // The level may have sounds of its own by now, so silence cannot be demanded here. What is
    // still playing must only not be one of the named intro sounds.
    if (!g.engine().audio.isPlaying(c, g.now())) continue;
    const std::string file = g.engine().audio.playingFile(c);
    for (const char* intro : {"intromusic.mp3", "blink.mp3", "choir.mp3"}) EXPECT_NE(file, intro) << c;
  }
}
