// Stored values that are out of range or of the wrong kind, and two games on one data
// folder: every fault is reported, read as its default, and nothing stored is lost.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/script.h"
#include "tests/support/headless_game.h"

using namespace pvtest;
using nlohmann::json;

namespace {

using Seed = std::vector<std::pair<std::string, std::variant<bool, long long>>>;

engine::RunOptions inGrid(int world) { return startIn("selectlevel", world, 1); }

/// What the level grid shows: the shown padlocks and the tiles that take taps, by place.
std::vector<std::string> gridLook(HeadlessGame& g) {
  g.runUntil(g.now() + 1000);
  std::vector<std::string> look;
  for (const json& n : findNodes(g.dump(), [](const json& n) { return n.contains("image"); })) {
    const std::string image = n["image"];
    const bool padlock = image == "IMAGES/padlock.png" && n["alpha"].get<double>() > 0;
    if (padlock || n["touch"] == true)
      look.push_back(image + "@" + n["sx"].dump() + "," + n["sy"].dump());
  }
  return look;
}

/// A box as start-up leaves it, with some keys then changed by a tester's sqlite3 shell.
void seededBox(const std::string& dir, const Seed& seed) {
  { HeadlessGame first(dir); }
  seedBox(dir, "scores", seed);
}

std::string solution(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "w1-l%02d.script", level);
  return std::string(PV_SOURCE_DIR) + "/levels/data/world1/solutions/" + name;
}

engine::RunOptions inLevel(int level) {
  engine::RunOptions o = startIn("game1", 1, level);
  o.seed = 7;
  return o;
}

/// Plays an input script on a game that was just started, frame by frame as the game
/// binary does, until its last line.
void play(HeadlessGame& g, const std::string& scriptFile) {
  std::ifstream in(scriptFile);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto script = engine::parseScript(text.str(), scriptFile, error);
  ASSERT_TRUE(script) << error;
  std::size_t next = 0;
  while (next < script->size()) {
    const double frameTime = (g.engine().frame() + 1) * 1000.0 / 30.0;
    for (; next < script->size() && (*script)[next].ms <= frameTime + 1e-6; ++next)
      if ((*script)[next].kind == engine::ScriptCommand::Kind::Touch) g.engine().input.queue((*script)[next].touch);
    g.engine().runFrame();
  }
  g.runFrames(30);
}

}  // namespace

TEST(StoredValues, OutOfRangeOrWrongKindsAreReportedReadAsTheDefaultAndKeptInTheBox) {
  struct Case {
    Seed seed;
    std::string says;          // the one line on stderr
    Seed readAs;               // the same grid as a box holding these values
  };
  const std::vector<Case> cases = {
      {{{"World1", 0LL}}, "\"World1\" holds the int 0, outside 1 to 24; reading it as 1", {{"World1", 1LL}}},
      {{{"World1", -5LL}}, "\"World1\" holds the int -5, outside 1 to 24; reading it as 1", {{"World1", 1LL}}},
      {{{"World1", LLONG_MIN}}, "holds the int " + std::to_string(LLONG_MIN) + ", outside 1 to 24; reading it as 1",
       {{"World1", 1LL}}},
      {{{"World1", 99LL}}, "\"World1\" holds the int 99, outside 1 to 24; reading it as 24", {{"World1", 24LL}}},
      {{{"World1", true}}, "\"World1\" holds the bool true, not a whole number; reading it as 1", {{"World1", 1LL}}},
      {{{"World1", 5LL}, {"World1x3", -40LL}}, "\"World1x3\" holds the int -40, outside 0 to 1000000; reading it as 0",
       {{"World1", 5LL}, {"World1x3", 0LL}}},
      {{{"World1", 5LL}, {"World1x2", 5000000000LL}}, "\"World1x2\" holds the int 5000000000, outside 0 to 1000000",
       {{"World1", 5LL}, {"World1x2", 0LL}}},
      {{{"SoundOn", 1LL}}, "\"SoundOn\" holds the int 1, not a bool; reading it as true", {{"SoundOn", true}}},
      {{{"HelperOn", 7LL}}, "\"HelperOn\" holds the int 7, not a bool; reading it as false", {{"HelperOn", false}}},
  };
  for (const Case& c : cases) {
    const std::string label = c.says;
    TempDir bad, good;
    seededBox(bad.path(), c.seed);
    seededBox(good.path(), c.readAs);
    const auto before = readBoxFile(bad.path(), "scores");

    ::testing::internal::CaptureStderr();
    HeadlessGame g(bad.path(), inGrid(1));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("pimlet-vossik: box \"scores\": "), std::string::npos) << label << "\n" << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << label << "\n" << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(g.eventsOf("store").empty()) << label;  // nothing is written over it

    HeadlessGame sane(good.path(), inGrid(1));
    EXPECT_EQ(gridLook(g), gridLook(sane)) << label;
    EXPECT_EQ(readBoxFile(bad.path(), "scores"), before) << label;
  }
}

TEST(StoredValues, AWinRepairsAProgressThatLockedTheWorld) {
  for (long long stored : {0LL, -5LL, LLONG_MIN}) {
    TempDir dir;
    seededBox(dir.path(), {{"World1", stored}});
    {
      ::testing::internal::CaptureStderr();
      HeadlessGame g(dir.path(), inLevel(1));
      ::testing::internal::GetCapturedStderr();
      play(g, solution(1));
    }
    const auto file = readBoxFile(dir.path(), "scores");
    EXPECT_EQ(file.at("World1"), 2) << stored;
    EXPECT_GE(file.at("World1x1"), 6000) << stored;
  }
}

TEST(StoredValues, TwoGamesOnOneDataFolderKeepBothWinsAndNoScoreFalls) {
  TempDir dir;
  seededBox(dir.path(), {{"World1", 3LL}});

  // Game B opens first and holds what it read: progress 3 and no best score of slot 3.
  HeadlessGame b(dir.path(), inLevel(3));
  long long s3 = 0, s4 = 0;
  {
    // Game A, opened beside it, is told so; it wins slots 3 and 4.
    ::testing::internal::CaptureStderr();
    auto a = std::make_unique<HeadlessGame>(dir.path(), inLevel(3));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("another game is open on the data folder"), std::string::npos) << err;
    play(*a, solution(3));
    s3 = readBoxFile(dir.path(), "scores").at("World1x3");
    ::testing::internal::CaptureStderr();
    a = std::make_unique<HeadlessGame>(dir.path(), inLevel(4));
    ::testing::internal::GetCapturedStderr();
    play(*a, solution(4));
    s4 = readBoxFile(dir.path(), "scores").at("World1x4");
  }
  ASSERT_GE(s3, 6000);
  ASSERT_GE(s4, 6000);
  EXPECT_EQ(readBoxFile(dir.path(), "scores").at("World1"), 5);
  // a third game's better score of slot 3 lands in the file meanwhile
  seedBox(dir.path(), "scores", {{"World1x3", s3 + 1}});

  // B wins slot 3 with its stale values: it would have lowered both.
  play(b, solution(3));
  const auto file = readBoxFile(dir.path(), "scores");
  EXPECT_EQ(file.at("World1"), 5);
  EXPECT_EQ(file.at("World1x3"), s3 + 1);
  EXPECT_EQ(file.at("World1x4"), s4);
  // and B itself now knows the higher values
  EXPECT_EQ(b.engine().store.box("scores").getInt("World1", 0), 5);
  EXPECT_EQ(b.engine().store.box("scores").getInt("World1x3", 0), s3 + 1);
}
