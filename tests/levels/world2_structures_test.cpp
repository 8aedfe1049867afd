// World 2's saucers and structures: "game2physics" traced at twice the drawn size, loaded at
// half the level's scale, and the saucer a mover that turns back every 70 frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/shapes/shape_set.h"
#include "tests/levels/level_test_support.h"

namespace {

using pv::levels::LevelLayout;
using pv::levels::LogRecord;
using pv::levels::LogShapeKind;
using pvtest::LevelRun;

struct Extent {
  // The bounds start inverted, so the first point read replaces all four. An empty list leaves
  // them inverted, giving a width of -2e9 that no size check accepts.
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
};

// Each shape is a flat run of x, y pairs, so the loop steps by two. One box is grown over every
// fixture in the list, since a set's outline is the union of its parts.
Extent extentOf(const pv::levels::ShapeList& list) {
  Extent e;
  for (const auto& f : list)
    for (std::size_t i = 0; i + 1 < f.shape.size(); i += 2) {
      e.left = std::min(e.left, f.shape[i]);
      e.right = std::max(e.right, f.shape[i]);
      e.top = std::min(e.top, f.shape[i + 1]);
      e.bottom = std::max(e.bottom, f.shape[i + 1]);
    }
  return e;
}

struct SetCase {
  const char* name;
  std::size_t fixtures;
  double width, height;  // at scale 1
  double friction, bounce;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class Game2Physics : public ::testing::TestWithParam<SetCase> {};

TEST_P(Game2Physics, EachSetHasItsFixturesOutlineAndMaterial) {
  const SetCase& c = GetParam();
  const pv::levels::ShapeModule* module = pv::levels::shapeModule("game2physics");
  ASSERT_TRUE(module);
  const auto set = module->physicsData();
  ASSERT_TRUE(set.has(c.name));
  const auto fixtures = set.get(c.name);
  EXPECT_EQ(fixtures.size(), c.fixtures);
  for (const auto& f : fixtures) {
    EXPECT_DOUBLE_EQ(f.density, 1);
    EXPECT_DOUBLE_EQ(f.friction, c.friction);
    EXPECT_DOUBLE_EQ(f.bounce, c.bounce);
  }
  // The fixture checks can't tell whether the outline has the right size, so the points are
  // measured as well, to within one point each way.
  const Extent e = extentOf(set.data.at(c.name));
  EXPECT_NEAR(e.right - e.left, c.width, 1);
  EXPECT_NEAR(e.bottom - e.top, c.height, 1);
}

INSTANTIATE_TEST_SUITE_P(Sets, Game2Physics,
                         ::testing::Values(SetCase{"ufo", 5, 246, 57, 1, 0.5}, SetCase{"logu", 3, 232, 159, 0.2, 1},
                                           SetCase{"logcross", 3, 379, 378, 0.3, 0.5},
                                           SetCase{"log600", 3, 587, 69, 0.5, 0.5},
                                           SetCase{"logl", 2, 527, 127, 0.5, 0.5}),
                         [](const ::testing::TestParamInfo<SetCase>& p) { return std::string(p.param.name); });

// The expected sizes are the full-scale ones times 0.35: the saucer's 246 by 57 becomes 86.1 by
// 19.95.
TEST(Game2Physics, AtHalfTheLevelScaleTheSetsFitTheirShrunkPictures) {
  const auto set = pv::levels::shapeModule("game2physics")->physicsData(0.35);
  const Extent saucer = extentOf(set.data.at("ufo"));
  EXPECT_NEAR(saucer.right - saucer.left, 86, 1.5);  // the picture, 125 wide, shrinks to 87.5
  EXPECT_NEAR(saucer.bottom - saucer.top, 20, 1.5);
  const Extent cross = extentOf(set.data.at("logcross"));
  // Each arm is measured from the origin, not tip to tip, so a cross of the right size but off
  // centre fails too. 379 x 0.35 is about 132.7, or 66.3 an arm.
  for (double reach : {-cross.left, cross.right, -cross.top, cross.bottom}) EXPECT_NEAR(reach, 66, 1.5);
}

/// A 0.7 level of world 2 with a saucer across the straight-up shot.
LevelLayout saucerAcrossTheShot() {
  LevelLayout L = pvtest::testLayout("column.json");
  // Half of this is the 0.35 at which the test above measures the sets.
  L.LevelScale = 0.7;
  L.smallForms = {"BananaShape", "ShortLogShape", "LongLogShape"};
  L.ShapeSet = "game2physics";
  L.vossiks[0].vossikType = 9;
  L.vossiks[1].x = 440;
  LogRecord saucer;
  saucer.picture = "IMAGES/ufo.png";
  saucer.width = 125;
  saucer.height = 35;
  saucer.x = 240;
  saucer.y = 150;
  saucer.myMoveMent = "Right";
  saucer.Velocity = 100;
  saucer.kinematic = true;
  saucer.shape = LogShapeKind::ShapeSet;
  saucer.shapeSetName = "ufo";
  L.logs.push_back(saucer);
  return L;
}

TEST(Saucer, MovesByItsWordTurnsBackEverySeventyFramesAndBounces) {
  pvtest::TempDir dir;
  LevelRun run(4, saucerAcrossTheShot(), dir, 2);
  // The layout helper appends the saucer, so index 0 holds only while column.json brings no logs
  // of its own.
  const auto& saucer = run.level().logs()[0];
  EXPECT_EQ(saucer.body->fixtureCount(), 5);
  EXPECT_NEAR(saucer.body->linearVelocity().x, 100, 1e-6);
  // 69 frames and then one more pin the turn to the 70th frame: a turn one frame early or late
  // fails one of the two velocity checks.
  run.game().runFrames(69);
  EXPECT_NEAR(saucer.body->linearVelocity().x, 100, 1e-6);
  run.game().runFrames(1);
  EXPECT_NEAR(saucer.body->linearVelocity().x, -100, 1e-6);
  EXPECT_EQ(saucer.myMoveMent, "Left");
  // shot when it is about to pass over the vossik: the pimlet strikes it and it sounds
  while (saucer.body->linearVelocity().x < 0 || saucer.image->x() < 225) run.game().runFrames(1);
  // By now the saucer is moving right again and has reached x 225, just short of the 240 it
  // started from.
  const double shot = run.fireWhenArmed();
  run.game().runUntil(shot + 500);
  const auto bounces = pvtest::soundsOn(run.game(), 7);
  // Exactly one bounce is expected, and the assertion ends the test before an empty list could be
  // indexed below.
  ASSERT_EQ(bounces.size(), 1u);
  EXPECT_EQ(bounces[0]["file"], "bounce.wav");
  // The picture keeps the full level scale, though its fixtures are loaded at half of it.
  EXPECT_DOUBLE_EQ(saucer.image->xScale(), 0.7);
}

}  // namespace
