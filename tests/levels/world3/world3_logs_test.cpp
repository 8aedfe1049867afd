// World 3's logs: every log picture at alpha 0.7 while its LogHandle stays at 0.01, and the
// ice log of "game3physics", whose four fixtures are traced to fit its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "levels/shapes/shape_set.h"
#include "tests/levels/world3/world3_test_support.h"

namespace {

using pv::levels::LevelLayout;
using pv::levels::LogRecord;
using pvtest::LevelRun;

// Replaces the layout's logs with one short still log, one that rotates and one long one that
// slides up, so that the alpha check covers three kinds of log. The layout is taken by value, and
// the caller's own is left as it was.
LevelLayout threeLogs(LevelLayout L) {
  LogRecord still = pvtest::flatLog(350, 60);
  LogRecord turned = pvtest::flatLog(120, 0);
  turned.myMoveMent = "Rotate";
  turned.picture = "IMAGES/log2.png";
  LogRecord slider = pvtest::flatLog(360, -100, true);
  slider.myMoveMent = "SlideUp";
  L.logs = {still, turned, slider};
  return L;
}

TEST(World3Logs, EveryLogIsDrawnAtSevenTenthsAndItsHandleStaysAtOneHundredth) {
  for (int world : {1, 3}) {
    pvtest::TempDir dir;
    LevelRun run(4, threeLogs(pvtest::snowyClimb([](LevelLayout&) {})), dir, world);
    run.game().runFrames(2);
    const auto tree = run.game().dump();
    // All three logs carry the same name in the dump, whatever their movement, so this must find
    // exactly three.
    const auto logs = pvtest::findNodes(tree, [](const nlohmann::json& n) { return n.value("name", "") == "Log1"; });
    ASSERT_EQ(logs.size(), 3u) << "world " << world;
    for (const auto& log : logs) EXPECT_DOUBLE_EQ(log["alpha"], world == 3 ? 0.7 : 1) << "world " << world;
    const auto handles = pvtest::nodesWithImage(tree, "IMAGES/touchlog.png");
    ASSERT_EQ(handles.size(), 3u);
    for (const auto& h : handles) EXPECT_DOUBLE_EQ(h["alpha"], 0.01) << "world " << world;
  }
}

TEST(World3Logs, TheIceLogTakesTheFourFixturesOfItsSet) {
  pvtest::TempDir dir;
  LevelLayout L = pvtest::snowyClimb([](LevelLayout& L) {
    L.LevelScale = 0.7;
    L.smallForms = {"BananaShape", "ShortLogShape", "LongLogShape"};
    L.ShapeSet = "game3physics";
    LogRecord ice;
    ice.x = 360;
    ice.y = -60;
    ice.picture = "IMAGES/icelog.png";
    ice.width = 175;
    ice.height = 225;
    ice.kinematic = true;
    ice.shape = pv::levels::LogShapeKind::ShapeSet;
    ice.shapeSetName = "icelog";
    L.logs.push_back(ice);
  });
  LevelRun run(22, L, dir, 3);
  run.game().runUntil(1000);
  // Stops the test before logs()[0] is read if the ice log was not built.
  ASSERT_EQ(run.level().logs().size(), 1u);
  EXPECT_EQ(run.level().logs()[0].body->fixtureCount(), 4);
  const auto ice = pvtest::nodesWithImage(run.game().dump(), "IMAGES/icelog.png");
  ASSERT_EQ(ice.size(), 1u);
  EXPECT_DOUBLE_EQ(ice[0]["alpha"], 0.7);
  EXPECT_DOUBLE_EQ(ice[0]["xScale"], 0.7) << "shrunk with the level";
  // world 3 loads its set at half the level's scale
  EXPECT_DOUBLE_EQ(run.level().theme().shapeSetScale, 0.5);
}

TEST(World3Logs, TheIceLogsOutlineLiesWithinItsPicture) {
  // traced on the picture at twice its size: loaded at half the scale, every point falls
  // within the 175 x 225 picture
  const pv::levels::ShapeModule* module = pv::levels::shapeModule("game3physics");
  ASSERT_NE(module, nullptr);
  // At half scale the outline is in the picture's own points, the same scale the level's theme is
  // expected to use in the test above.
  const auto set = module->physicsData(0.5);
  ASSERT_TRUE(set.has("icelog"));
  const auto& fixtures = set.data.at("icelog");
  ASSERT_EQ(fixtures.size(), 4u);
  // The extents start at the origin, the middle of the picture, so the spans below are right only
  // for an outline that reaches to both sides of it.
  double left = 0, right = 0, top = 0, bottom = 0;
  for (const auto& f : fixtures) {
    // The shape is a flat list of x and y in turn, so half its size is the number of corners.
    EXPECT_GE(f.shape.size() / 2, pv::levels::ShapeFixture::kMinPoints);
    EXPECT_LE(f.shape.size() / 2, pv::levels::ShapeFixture::kMaxPoints);
    for (std::size_t i = 0; i + 1 < f.shape.size(); i += 2) {
      EXPECT_LE(std::abs(f.shape[i]), 175 / 2.0);
      // Coordinates run from the centre, so the limits are half the picture: 87.5 across and 112.5
      // up or down.
      EXPECT_LE(std::abs(f.shape[i + 1]), 225 / 2.0);
      left = std::min(left, f.shape[i]);
      right = std::max(right, f.shape[i]);
      top = std::min(top, f.shape[i + 1]);
      bottom = std::max(bottom, f.shape[i + 1]);
    }
  }
  // and it spans most of the picture: the pimlet strikes what it sees
  EXPECT_GT(right - left, 0.8 * 175);
  // The outline must be more than 180 high, and more than 140 wide by the line before, so
  // shrinking it to pass the limits above is caught here.
  EXPECT_GT(bottom - top, 0.8 * 225);
}

TEST(World3Logs, World3sLayoutsTakeItsKindsButNotKindTen) {
  std::ifstream in(pvtest::levelTestData() + "/column.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  std::string error;
  for (int kind : {0, 1, 2, 3, 5, 6, 9}) {
    // Only the fourth vossik's kind is changed, on the same document each time; the rest of the
    // column stays valid, so a refusal can only come from the kind.
    doc["vossiks"][3]["vossikType"] = kind;
    EXPECT_TRUE(pv::levels::parseLevelLayout(doc.dump(), "w3.json", error, &pv::levels::worldTheme(3))) << error;
  }
  doc["vossiks"][3]["vossikType"] = 10;
  EXPECT_FALSE(pv::levels::parseLevelLayout(doc.dump(), "w3.json", error, &pv::levels::worldTheme(3)));
  // Searching backwards from position 0 finds the text only at the very start, so the message must
  // begin with the file and the field but may go on after them.
  EXPECT_EQ(error.rfind("w3.json: vossiks[3].vossikType: 10 is not a vossik kind of world 3", 0), 0u) << error;
}

}  // namespace
