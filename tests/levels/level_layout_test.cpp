/*
 * Checks how the text of a level becomes a layout: which values are read, which are filled in when
 * absent, and how faulty text is refused. Parsing gives an empty result on failure and puts the
 * reason in the error string, so tests look at both. Small texts are put together in place from
 * ten plain vossiks and a banana, the least that a layout needs. The last test goes further and
 * starts a game to see what a slot without a layout file plays.
 */
#include "levels/level_layout.h"

#include <gtest/gtest.h>

#include "levels/world_theme.h"
#include "tests/levels/level_test_support.h"

namespace {

using pv::levels::LevelLayout;
using pv::levels::LogShapeKind;
using pv::levels::parseLevelLayout;

TEST(LevelLayout, ReadsEveryRecordOfABusyLevel) {
  const LevelLayout L = pvtest::testLayout("busy_night.json");
  EXPECT_DOUBLE_EQ(L.LevelScale, 0.7);
  EXPECT_DOUBLE_EQ(L.SwingPeriod, 350);
  EXPECT_TRUE(L.nightMode);
  EXPECT_EQ(L.ShapeSet, "game1physics");
  // The size is asserted, not just expected, because the lines below index into the list.
  ASSERT_EQ(L.vossiks.size(), 10u);
  EXPECT_EQ(L.vossiks[4].vossikType, 4);
  // The side is optional. A kind 4 vossik must state it, as the faulty texts below show.
  EXPECT_EQ(L.vossiks[4].left, std::optional<bool>(true));
  EXPECT_DOUBLE_EQ(L.vossiks[4].Velocity, 90);
  EXPECT_EQ(L.vossiks[3].myTimer, 2);
  ASSERT_EQ(L.logs.size(), 12u);
  // pictures follow the log's use unless the layout names one
  EXPECT_EQ(L.logs[0].picture, "IMAGES/log.png");
  EXPECT_TRUE(L.logs[0].kinematic);
  EXPECT_EQ(L.logs[2].picture, "IMAGES/log2.png");
  EXPECT_EQ(L.logs[3].picture, "IMAGES/log3.png");
  EXPECT_EQ(L.logs[6].picture, "IMAGES/loglong.png");
  EXPECT_EQ(L.logs[6].shape, LogShapeKind::LongLog);
  EXPECT_EQ(L.logs[7].shape, LogShapeKind::ShapeSet);
  EXPECT_EQ(L.logs[7].shapeSetName, "logcross");
  EXPECT_DOUBLE_EQ(L.logs[7].angularVelocity, 50);
  EXPECT_DOUBLE_EQ(L.logs[4].friction, 0.5);
  EXPECT_DOUBLE_EQ(L.logs[4].bounce, 0.5);  // the default material
  EXPECT_EQ(L.balloons.size(), 4u);
  ASSERT_TRUE(L.HintImage.has_value());
  EXPECT_EQ(L.HintImage->picture, "IMAGES/example1.png");
  // At scale 0.7 the long log keeps its full form unless the layout asks for the small one, so
  // this shows that the request was read.
  EXPECT_TRUE(L.takesSmallForm("LongLogShape"));
}

// Scale 0.7 alone turns on the small banana and the small short log but not the small long log.
// Without a scale the level is full size, has no small forms and swings with a period of 500.
TEST(LevelLayout, AZeroSevenLevelTakesTheSmallBananaAndShortLogUnlessItSaysOtherwise) {
  std::string error;
  const std::string vossiks = R"("vossiks": [)" + [] {
    std::string s;
    for (int i = 0; i < 10; ++i) s += std::string(i ? "," : "") + R"({"x":0,"y":0,"rotation":0,"rotateTo":0,"vossikType":9})";
    return s;
  }() + "]";
  auto L = parseLevelLayout(R"({"LevelScale": 0.7, )" + vossiks + R"(, "banana": {"x": 1, "y": 2}})", "t.json", error);
  // The result must be checked before it is dereferenced, and the parser's message explains a
  // failure.
  ASSERT_TRUE(L) << error;
  EXPECT_TRUE(L->takesSmallForm("BananaShape"));
  EXPECT_TRUE(L->takesSmallForm("ShortLogShape"));
  EXPECT_FALSE(L->takesSmallForm("LongLogShape"));
  auto full = parseLevelLayout("{" + vossiks + R"(, "banana": {"x": 1, "y": 2}})", "t.json", error);
  ASSERT_TRUE(full) << error;
  EXPECT_TRUE(full->smallForms.empty());
  EXPECT_DOUBLE_EQ(full->SwingPeriod, 500);
  EXPECT_DOUBLE_EQ(full->LevelScale, 1);
}

// Builds the ten vossiks with one slot left open. The given text becomes the fourth, index 3,
// which is why the errors it causes are expected under vossiks[3].
std::string tenVossiks(const std::string& fourth) {
  std::string s = R"("vossiks": [)";
  for (int i = 0; i < 10; ++i) {
    if (i) s += ",";
    s += i == 3 ? fourth : R"({"x":0,"y":0,"rotation":0,"rotateTo":0,"vossikType":9})";
  }
  return s + "]";
}

// One broken layout: a label for the test's messages, the whole text to parse, and what the error
// has to mention.
struct Fault {
  const char* what;
  std::string text;
  const char* field;  // the field the error line must name
};

// Apart from the first text, which is not JSON, the cases start from valid parts and spoil one
// thing, so the field named in the error can be checked. Indexes count from 0: in the unknown word
// case the first log is good and the second is at fault, so logs[1] is expected.
TEST(LevelLayout, AFaultyFileIsReportedByFileAndField) {
  const std::string banana = R"("banana": {"x": 0, "y": 0})";
  const std::string ok = tenVossiks(R"({"x":0,"y":0,"rotation":0,"rotateTo":0,"vossikType":9})");
  const Fault faults[] = {
      {"not JSON", "{", "not JSON"},
      {"nine vossiks", R"({"vossiks": [{"x":0,"y":0,"rotation":0,"rotateTo":0,"vossikType":9}], )" + banana + "}",
       "vossiks"},
      {"unknown kind", "{" + tenVossiks(R"({"x":0,"y":0,"rotation":0,"rotateTo":0,"vossikType":7})") + "," + banana + "}",
       "vossiks[3].vossikType"},
      {"missing rotateTo", "{" + tenVossiks(R"({"x":0,"y":0,"rotation":0,"vossikType":1})") + "," + banana + "}",
       "vossiks[3].rotateTo"},
      {"misspelt field", "{" + tenVossiks(R"({"x":0,"y":0,"rotation":0,"rotateTo":0,"vossikType":1,"mytimer":2})") +
                             "," + banana + "}",
       "vossiks[3].mytimer"},
      {"drifter without a side", "{" + tenVossiks(R"({"x":0,"y":0,"rotation":0,"rotateTo":0,"vossikType":4,"Velocity":70})") +
                                     "," + banana + "}",
       "vossiks[3].left"},
      {"allowance too big", "{" + tenVossiks(R"({"x":0,"y":0,"rotation":0,"rotateTo":0,"vossikType":9,"myTimer":31})") +
                                "," + banana + "}",
       "vossiks[3].myTimer"},
      {"no banana", "{" + ok + "}", "banana"},
      {"bad scale", R"({"LevelScale": 0.8, )" + ok + "," + banana + "}", "LevelScale"},
      {"swing too short", R"({"SwingPeriod": 100, )" + ok + "," + banana + "}", "SwingPeriod"},
      {"five balloons", "{" + ok + "," + banana + R"(, "balloons": [{"x":0,"y":0},{"x":0,"y":0},{"x":0,"y":0},{"x":0,"y":0},{"x":0,"y":0}]})",
       "balloons"},
      {"still mover", "{" + ok + "," + banana + R"(, "logs": [{"x":0,"y":0,"myMoveMent":"Left","Velocity":50}]})",
       "logs[0].bodyType"},
      {"unknown word", "{" + ok + "," + banana + R"(, "logs": [{"x":0,"y":0},{"x":0,"y":0,"myMoveMent":"Twirl"}]})",
       "logs[1].myMoveMent"},
      {"unknown set", "{" + ok + "," + banana + R"(, "logs": [{"x":0,"y":0,"shape":"logs9","width":250,"height":90}]})",
       "logs[0].shape"},
      {"unknown module", R"({"ShapeSet": "game9physics", )" + ok + "," + banana + "}", "ShapeSet"},
      {"small forms at full size", R"({"smallForms": ["BananaShape"], )" + ok + "," + banana + "}", "smallForms"},
  };
  for (const Fault& f : faults) {
    std::string error;
    EXPECT_FALSE(parseLevelLayout(f.text, "level09.json", error)) << f.what;
    // Searching backwards from position 0 can match only at the start, so this means that the
    // message begins with the file name.
    EXPECT_EQ(error.rfind("level09.json: ", 0), 0u) << f.what << ": " << error;
    EXPECT_NE(error.find(f.field), std::string::npos) << f.what << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << f.what << ": one line";
  }
}

// The number of balloons allowed depends on the theme passed to the parser. Without a theme, five
// are refused, as the faulty texts above show.
TEST(LevelLayout, WorldThreeHoldsFiveBalloonsAndTheOtherWorldsFour) {
  const std::string vossiks = R"("vossiks": [)" + [] {
    std::string s;
    for (int i = 0; i < 10; ++i) s += std::string(i ? "," : "") + R"({"x":0,"y":0,"rotation":0,"rotateTo":0,"vossikType":9})";
    return s;
  }() + "]";
  auto withBalloons = [&](int n) {
    std::string b;
    for (int i = 0; i < n; ++i) b += std::string(i ? "," : "") + R"({"x":0,"y":0})";
    return "{" + vossiks + R"(, "banana": {"x": 1, "y": 2}, "balloons": [)" + b + "]}";
  };
  // Worlds 1 and 3 are tried at their limit and one above it: 4 and 5 balloons, then 5 and 6.
  const struct {
    int world, balloons;
    bool reads;
  } cases[] = {{1, 4, true}, {1, 5, false}, {2, 5, false}, {3, 5, true}, {3, 6, false}};
  for (const auto& c : cases) {
    std::string error;
    const auto L = parseLevelLayout(withBalloons(c.balloons), "level14.json", error, &pv::levels::worldTheme(c.world));
    EXPECT_EQ(L.has_value(), c.reads) << "world " << c.world << ", " << c.balloons << " balloons: " << error;
    if (!c.reads) {
      // A refusal must be about the balloons, not about some other part of the text.
      EXPECT_NE(error.find("balloons"), std::string::npos) << error;
    }
  }
}

// The error carries the whole path, so a missing layout can be found from the message alone.
TEST(LevelLayout, AMissingFileIsNamed) {
  std::string error;
  EXPECT_FALSE(pv::levels::loadLevelLayout("/nonexistent/level04.json", error));
  EXPECT_NE(error.find("/nonexistent/level04.json"), std::string::npos);
}

TEST(LevelLayout, ASlotWithoutALayoutPlaysThePracticeLevel) {
  pvtest::TempDir dir;
  // The layouts of a world are shared between tests, so any placed by an earlier one are dropped
  // first. Otherwise slot 22 might not be without a layout.
  pv::levels::layoutsOf(1).clearPlaced();
  engine::RunOptions o;
  o.startScene = "game1";
  o.world = 1;
  o.level = 22;
  const std::string before = pv::levels::layoutsOf(1).folder();
  pv::levels::layoutsOf(1).setFolder(dir.path());  // an empty folder: no layout files
  pvtest::HeadlessGame game(dir.path(), o);
  // The folder is put back as soon as the game is built, so that later tests find the usual one.
  // This relies on the scene having looked for its layout by then.
  pv::levels::layoutsOf(1).setFolder(before);
  game.runUntil(500);
  EXPECT_EQ(game.sceneName(), "game1");
  auto* level = dynamic_cast<pv::levels::VossikLevel*>(game.engine().scenes.current());
  ASSERT_NE(level, nullptr);
  // Vossiks are numbered from 1 in the level and from 0 in the layout, so vossik 10 is entry 9.
  EXPECT_DOUBLE_EQ(level->vossik(10).y(), pv::levels::practiceLayout().vossiks[9].y);
}

}  // namespace
