/*
 * Checks a shape module from loading to finished fixtures. A module builds sets at a chosen scale,
 * a set's raw lists are read through data, and get turns one list into engine fixtures with
 * polygon shapes. The tests cover scaling, independence between sets, the materials and winding of
 * the fixtures, the reach of the cross, and the errors reported for malformed JSON fields.
 */
#include "levels/shapes/shape_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace {

using pv::levels::ShapeModule;
using pv::levels::shapeModule;

const ShapeModule& game1physics() {
  // A null pointer means the module did not load; throwing fails the test with a clear message
  // instead of dereferencing it.
  const ShapeModule* m = shapeModule("game1physics");
  if (!m) throw std::runtime_error("game1physics did not load");
  return *m;
}

TEST(ShapeSet, AtZeroSevenEveryCoordinateIsScaledAndNothingElse) {
  const auto full = game1physics().physicsData();
  const auto small = game1physics().physicsData(0.7);
  ASSERT_EQ(full.data.size(), 4u);
  ASSERT_EQ(small.data.size(), full.data.size());
  // With equal sizes already checked, finding every full-size name in the small set proves that
  // both hold the same names; at() throws on a missing one.
  for (const auto& [name, list] : full.data) {
    const auto& scaled = small.data.at(name);
    ASSERT_EQ(scaled.size(), list.size()) << name;
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(scaled[i].density, list[i].density) << name;
      EXPECT_EQ(scaled[i].friction, list[i].friction) << name;
      EXPECT_EQ(scaled[i].bounce, list[i].bounce) << name;
      EXPECT_EQ(scaled[i].categoryBits, 1) << name;
      EXPECT_EQ(scaled[i].maskBits, 65535) << name;
      EXPECT_EQ(scaled[i].pe_fixture_id, "") << name;
      ASSERT_EQ(scaled[i].shape.size(), list[i].shape.size()) << name;
      for (std::size_t c = 0; c < list[i].shape.size(); ++c)
        EXPECT_DOUBLE_EQ(scaled[i].shape[c], list[i].shape[c] * 0.7) << name << " fixture " << i;
    }
  }
  // coordinates keep their fractions: 121 becomes 84.7
  EXPECT_NEAR(small.data.at("logs9")[0].shape[2], 84.7, 1e-12);
}

TEST(ShapeSet, TwoSetsAtDifferentScalesAreIndependent) {
  auto a = game1physics().physicsData(0.7);
  // Taken before the second set is built, so storage shared between the sets would show up as a
  // changed value.
  const double before = a.data.at("logcross")[0].shape[0];
  auto b = game1physics().physicsData(0.5);
  EXPECT_DOUBLE_EQ(a.data.at("logcross")[0].shape[0], before);
  // Writing into one set must reach neither the other set nor the module, which is why a fresh 0.7
  // set is compared as well.
  b.data.at("logcross")[0].shape[0] = 999;
  EXPECT_DOUBLE_EQ(a.data.at("logcross")[0].shape[0], before);
  EXPECT_DOUBLE_EQ(game1physics().physicsData(0.7).data.at("logcross")[0].shape[0], before);
}

TEST(ShapeSet, GetGivesEachSetsFixturesWithTheirMaterials) {
  const auto set = game1physics().physicsData(0.7);
  struct Expect {
    const char* name;
    std::size_t fixtures;
    std::vector<std::size_t> points;
    std::vector<double> densities;
    double bounce;
  };
  // Points and densities are listed in fixture order, so a reordering fails too: the first fixture
  // of logs10 has density 1, the other three 2.
  const Expect table[] = {
      {"logs9", 3, {4, 4, 4}, {2, 2, 2}, 0.5},
      {"logs10", 4, {4, 4, 4, 4}, {1, 2, 2, 2}, 0.5},
      {"logcross", 5, {5, 4, 4, 3, 4}, {1, 1, 1, 1, 1}, 0.1},
      {"logs19", 3, {4, 4, 4}, {2, 2, 2}, 0.1},
  };
  for (const Expect& e : table) {
    const auto fixtures = set.get(e.name);
    // Must stop the test on a mismatch, because the loop below indexes the expected lists by
    // fixture number.
    ASSERT_EQ(fixtures.size(), e.fixtures) << e.name;
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
      const auto* poly = std::get_if<engine::PolygonShape>(&fixtures[i].shape);
      ASSERT_NE(poly, nullptr) << e.name;
      EXPECT_EQ(poly->points.size(), e.points[i]) << e.name << " fixture " << i;
      EXPECT_EQ(fixtures[i].density, e.densities[i]) << e.name;
      EXPECT_EQ(fixtures[i].friction, 1) << e.name;
      EXPECT_EQ(fixtures[i].bounce, e.bounce) << e.name;
      // listed clockwise on screen (y down): a positive shoelace sum
      double area = 0;
      // The modulo joins the last point back to the first. The sum is twice the signed area:
      // (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, and the reverse order gives -2.
      for (std::size_t p = 0; p < poly->points.size(); ++p) {
        const auto& u = poly->points[p];
        const auto& v = poly->points[(p + 1) % poly->points.size()];
        area += u.x * v.y - v.x * u.y;
      }
      EXPECT_GT(area, 0) << e.name << " fixture " << i << " is not clockwise";
    }
  }
  // An unknown name gives an empty list here, whereas data.at would throw.
  EXPECT_TRUE(set.get("nosuchset").empty());
}

TEST(ShapeSet, TheCrossReachesAboutSixtyPointsAtZeroSeven) {
  const auto set = game1physics().physicsData(0.7);
  double reach[4] = {0, 0, 0, 0};  // up, down, left, right
  for (const auto& f : set.data.at("logcross"))
    for (std::size_t i = 0; i + 1 < f.shape.size(); i += 2) {
      // A shape is a flat list of x and y in turn. Up is the negated y because y grows downwards,
      // and each entry keeps the farthest extent over all fixtures.
      reach[0] = std::max(reach[0], -f.shape[i + 1]);
      reach[1] = std::max(reach[1], f.shape[i + 1]);
      reach[2] = std::max(reach[2], -f.shape[i]);
      reach[3] = std::max(reach[3], f.shape[i]);
    }
  for (double r : reach) {
    EXPECT_GE(r, 56.5);
    EXPECT_LE(r, 64.5);
  }
}

TEST(ShapeSet, AFaultyModuleIsReportedByField) {
  std::string error;
  // Three numbers make one and a half points; the other fields are valid, so only the shape can be
  // at fault.
  EXPECT_FALSE(pv::levels::parseShapeModule(R"({"sets": {"a": [{"density": 1, "friction": 1, "bounce": 0.5, "shape": [0, 0, 1]}]}})",
                                            "m.json", error));
  EXPECT_NE(error.find("m.json: sets.a[0].shape"), std::string::npos) << error;
  // Here the triangle is valid and density is absent, so the message must name that field.
  EXPECT_FALSE(pv::levels::parseShapeModule(R"({"sets": {"a": [{"friction": 1, "bounce": 0.5, "shape": [0,0,1,0,1,1]}]}})",
                                            "m.json", error));
  EXPECT_NE(error.find("sets.a[0].density"), std::string::npos) << error;
  EXPECT_EQ(shapeModule("no-such-module"), nullptr);
}

TEST(ShapeSet, APolygonHasThreeToSevenPoints) {
  auto moduleWith = [](int points) {
    std::string shape;
    // Puts the points on a parabola, so no three lie on a line and only their number varies. Three
    // points give "0, 0, 1, 1, 2, 4".
    for (int i = 0; i < points; ++i) shape += (i ? ", " : "") + std::to_string(i) + ", " + std::to_string(i * i);
    return R"({"sets": {"a": [{"density": 1, "friction": 1, "bounce": 0.5, "shape": [)" + shape + "]}]}}";
  };
  // Runs one past each limit: 2 and 8 must be refused, 3 to 7 accepted.
  for (int points = 2; points <= 8; ++points) {
    std::string error;
    const bool read = pv::levels::parseShapeModule(moduleWith(points), "m.json", error).has_value();
    EXPECT_EQ(read, points >= 3 && points <= 7) << points << " points: " << error;
    if (!read) {
      EXPECT_NE(error.find("m.json: sets.a[0].shape: needs 3 to 7 points"), std::string::npos) << error;
    }
  }
}

}  // namespace
