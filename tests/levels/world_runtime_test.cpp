// The one vossik level runtime plays each world by its theme: "game2" and "game3" build with
// their own backdrop, music and keys, and without world 1's night and clouds.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "levels/level_folders.h"
#include "levels/world_theme.h"
#include "tests/levels/level_test_support.h"

namespace {

using pvtest::LevelRun;

// A theme text paired with the start its error must have. What follows that start in the error is
// left free.
struct Fault {
  const char* text;
  const char* message;
};

struct WorldCase {
  int world;
  const char* scene;
  const char* backdrop;
  const char* scenery;
  const char* music;
  double volume;
  // These decide how many nodes the scene must hold: one star layer or none, and two cloud nodes
  // or none.
  bool night, clouds;
};

const WorldCase kWorlds[] = {
    {1, "game1", "IMAGES/bg.jpg", "IMAGES/bgnew.png", "level1.mp3", 0.3, true, true},
    {2, "game2", "IMAGES/bgb.jpg", "IMAGES/bgnew2.png", "level2.mp3", 0.5, false, false},
    {3, "game3", "IMAGES/bgc.jpg", "IMAGES/bgnew3.png", "level3.mp3", 0.4, false, false},
};

// GoogleTest finds this by argument lookup, so it must stay in WorldCase's namespace. Without it a
// failing case would print as raw bytes instead of a scene name.
void PrintTo(const WorldCase& w, std::ostream* os) { *os << w.scene; }

class WorldRuntime : public ::testing::TestWithParam<WorldCase> {};

TEST_P(WorldRuntime, TheSceneBuildsWithItsWorldsBackdropMusicAndLayers) {
  const WorldCase& w = GetParam();
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir, w.world);
  run.game().runFrames(2);
  EXPECT_EQ(run.game().sceneName(), w.scene);
  const auto tree = run.game().dump();
  EXPECT_EQ(pvtest::nodesWithImage(tree, w.backdrop).size(), 1u);
  EXPECT_EQ(pvtest::nodesWithImage(tree, w.scenery).size(), 1u);
  EXPECT_EQ(pvtest::nodesWithImage(tree, "IMAGES/stars.png").size(), w.night ? 1u : 0u);
  EXPECT_EQ(pvtest::nodesWithImage(tree, "IMAGES/clouds.png").size(), w.clouds ? 2u : 0u);
  // the level music, a stream looping on channel 3 at the world's volume
  const auto music = pvtest::soundsOn(run.game(), 3);
  // An assertion that ends the test here, because the lines below index music[0].
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0]["file"], w.music);
  EXPECT_EQ(music[0]["loops"], -1);
  EXPECT_EQ(music[0]["fadein"], 300);
  // Starts at a volume no world has, so a run that logs no volume for channel 3 fails below. When
  // several are logged, the last one counts.
  double volume = -1;
  for (const auto& e : run.game().eventsOf("volume"))
    if (e["channel"] == 3) volume = e["value"].get<double>();
  EXPECT_DOUBLE_EQ(volume, w.volume);
}

TEST_P(WorldRuntime, AWinStoresTheBestScoreAndProgressUnderTheWorldsKeys) {
  const WorldCase& w = GetParam();
  pvtest::TempDir dir;
  const std::string progress = "World" + std::to_string(w.world);
  // Progress starts at the very level being played. Winning level 4 must therefore move the stored
  // number from 4 to 5, which the check on the bare world key relies on.
  pvtest::seedBox(dir.path(), "scores", {{progress, 4LL}});
  LevelRun run(4, pvtest::testLayout("column.json"), dir, w.world);
  pvtest::playToTheBanana(run);
  ASSERT_TRUE(run.level().winPanel().shown());
  // Reads the stored file rather than the running game, so the win has to be on disk by the time
  // the panel shows.
  const auto box = pvtest::readBoxFile(dir.path(), "scores");
  EXPECT_EQ(box.at(progress + "x4"), 10000);
  EXPECT_EQ(box.at(progress), 5);
  // For world 2 the written key is World2x4. World1x4 and World3x4 must still hold 0, which shows
  // that the score did not spill into another world. The keys must exist as well, since at() does
  // not accept a missing one.
  for (int other = 1; other <= 3; ++other) {
    if (other != w.world) {
      EXPECT_EQ(box.at("World" + std::to_string(other) + "x4"), 0) << other;
    }
  }
}

// A plain TEST, so it runs once and not per world. The parameterised tests register under
// Worlds/WorldRuntime, which keeps the two fixture classes from clashing over one suite name.
TEST(WorldRuntime, ALayoutMayUseOnlyItsWorldsKinds) {
  // kind 5 spins in worlds 2 and 3; world 1 has no such kind
  const std::string text = [] {
    std::ifstream in(pvtest::levelTestData() + "/column.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }();
  nlohmann::json doc = nlohmann::json::parse(text);
  // Only this entry changes, so the error has to name index 3. The layout needs at least four
  // vossiks, because nlohmann's operator[] would otherwise append an element instead of failing.
  doc["vossiks"][3]["vossikType"] = 5;
  std::string error;
  EXPECT_FALSE(pv::levels::parseLevelLayout(doc.dump(), "spin.json", error, &pv::levels::worldTheme(1)));
  EXPECT_NE(error.find("spin.json: vossiks[3].vossikType: 5 is not a vossik kind of world 1"), std::string::npos)
      << error;
  // The same document that world 1 refused, so the theme passed in is the sole reason for the
  // different answer.
  EXPECT_TRUE(pv::levels::parseLevelLayout(doc.dump(), "spin.json", error, &pv::levels::worldTheme(2))) << error;
  // Kind 6 moves the border one world on: world 2 refuses it and world 3 takes it.
  doc["vossiks"][3]["vossikType"] = 6;
  EXPECT_FALSE(pv::levels::parseLevelLayout(doc.dump(), "ratchet.json", error, &pv::levels::worldTheme(2)));
  EXPECT_TRUE(pv::levels::parseLevelLayout(doc.dump(), "ratchet.json", error, &pv::levels::worldTheme(3))) << error;
}

// The scene name becomes the test suffix, as in Worlds/WorldRuntime.<test>/game2. GoogleTest needs
// these suffixes to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Worlds, WorldRuntime, ::testing::ValuesIn(kWorlds),
                         [](const ::testing::TestParamInfo<WorldCase>& p) { return std::string(p.param.scene); });

}  // namespace

namespace {

TEST(WorldTheme, EachWorldsThemeFileReadsWithoutFault) {
  for (int world = 1; world <= 3; ++world) {
    const std::string name = pv::levels::levelsFolder() + "/data/world" + std::to_string(world) + "/theme.json";
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    pv::levels::WorldTheme t;
    std::string error;
    ASSERT_TRUE(pv::levels::parseWorldTheme(text.str(), name, t, error)) << error;
    // The number in the folder name must agree with the file's own fields: data/world2 has to
    // declare world 2 and scene game2.
    EXPECT_EQ(t.world, world);
    EXPECT_EQ(t.scene, "game" + std::to_string(world));
  }
}

TEST(WorldTheme, TheRocketCourseTakesItsPicturesFromTheBonusObject) {
  std::ifstream in(pv::levels::levelsFolder() + "/data/world2/theme.json");
  const nlohmann::json world2 = nlohmann::json::parse(in);
  pv::levels::WorldTheme t;
  std::string error;
  // Parses the unchanged document first, so that each refusal further down can only come from the
  // single change made to it.
  ASSERT_TRUE(pv::levels::parseWorldTheme(world2.dump(), "theme.json", t, error)) << error;
  EXPECT_EQ(t.bonus.rocketSheet, "IMAGES/pimletfire2.png");
  EXPECT_EQ(t.bonus.longLog, "IMAGES/firelog2.png");
  EXPECT_EQ(t.bonus.shortLog, "IMAGES/logb.png");

  struct Change {
    std::function<void(nlohmann::json&)> change;
    const char* message;
  };
  const Change changes[] = {
      {[](nlohmann::json& j) { j.erase("bonus"); }, "theme.json: bonus: missing"},
      {[](nlohmann::json& j) { j["bonus"] = "IMAGES/pimletfire2.png"; }, "theme.json: bonus: is not an object"},
      {[](nlohmann::json& j) { j["bonus"].erase("longLog"); }, "theme.json: bonus.longLog: missing"},
      {[](nlohmann::json& j) { j["bonus"]["shortLog"] = 2; }, "theme.json: bonus.shortLog: is not a text"},
      {[](nlohmann::json& j) { j["bonus"]["flame"] = "x"; }, "theme.json: bonus.flame: is not a field"},
  };
  for (const Change& c : changes) {
    // A fresh copy for each round keeps the changes from adding up. Otherwise the erased bonus
    // object of the first case would spoil the later ones.
    nlohmann::json j = world2;
    c.change(j);
    pv::levels::WorldTheme faulty;
    EXPECT_FALSE(pv::levels::parseWorldTheme(j.dump(), "theme.json", faulty, error));
    // rfind with position 0 tests for a prefix, so the file and field must open the message.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
  }
}

TEST(WorldTheme, AFaultNamesTheFileAndTheField) {
  // 1e400 is beyond the range of a double, so the JSON parser itself rejects it, yet the message
  // must still name the field. The last text also has no bonus object, which is required, but the
  // zero width must be what gets reported.
  const Fault faults[] = {
      {R"({"world": 2, "levelMusicVolume": 1e400})", "t.json: levelMusicVolume: not JSON"},
      {R"({"world": 4})", "t.json: world: 4 is out of range"},
      {R"({"world": 2, "scene": "game2", "background": {"picture": "a.png", "width": 0, "height": 1, "x": 0, "y": 0}})",
       "t.json: background.width: 0 is out of range"},
  };
  for (const Fault& f : faults) {
    pv::levels::WorldTheme t;
    std::string error;
    EXPECT_FALSE(pv::levels::parseWorldTheme(f.text, "t.json", t, error));
    EXPECT_EQ(error.rfind(f.message, 0), 0u) << error;
  }
}

}  // namespace
