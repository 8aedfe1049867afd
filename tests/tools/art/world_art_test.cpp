// The pictures of worlds 2 and 3 as the build drew them, and the shape sets of those worlds
// as their levels will load them.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "levels/shapes/shape_set.h"

namespace {

struct PictureCase {
  const char* stem;
  int width, height;
  bool backdrop;  // covers every pixel
};

// Every picture the two worlds ask for, at the size they draw it (sheets at their full size).
const PictureCase kPictures[] = {
    // World 2
    {"vossik2", 400, 560, false}, {"target2", 320, 140, false}, {"pimlet2", 40, 40, false},
    {"pimletsmile2", 150, 150, false}, {"pimletcry2", 150, 150, false}, {"logb", 15, 80, false},
    {"logb2", 15, 80, false}, {"logb3", 15, 80, false}, {"loglongb", 16, 175, false}, {"ufo", 125, 35, false},
    {"logu", 120, 90, false}, {"logcrossb", 200, 200, false}, {"logl", 300, 135, false},
    {"blackhole", 80, 80, false}, {"bgb", 480, 320, true}, {"bgnew2", 490, 350, false},
    // World 3
    {"vossik3", 400, 560, false}, {"target3", 320, 140, false}, {"pimlet3", 40, 40, false},
    {"pimletsmile3", 150, 150, false}, {"pimletcry3", 150, 150, false}, {"logc", 15, 80, false},
    {"logc2", 15, 80, false}, {"logc3", 15, 80, false}, {"loglongc", 16, 175, false}, {"icelog", 175, 225, false},
    {"snow1", 10, 10, false}, {"snow2", 10, 10, false}, {"snow3", 10, 10, false}, {"snowball", 50, 50, false},
    {"bgc", 480, 320, true}, {"bgnew3", 490, 350, false},
};

struct Coverage {
  int width = 0, height = 0;
  long drawn = 0, opaque = 0;
};

Coverage measure(const std::string& path) {
  Coverage c;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return c;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  c.width = s->w;
  c.height = s->h;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const int a = static_cast<const Uint8*>(s->pixels)[y * s->pitch + 4 * x + 3];
      if (a > 0) ++c.drawn;
      if (a == 255) ++c.opaque;
    }
  SDL_FreeSurface(s);
  return c;
}

// Each picture comes at its drawn size and at twice that, shows something worth a look (a
// tenth of its box at least, the snowflakes and the scenery along the bottom included),
// and a backdrop covers the whole screen.
TEST(WorldArt, EveryPictureOfWorldsTwoAndThreeIsDrawnAtItsSize) {
  for (const PictureCase& p : kPictures) {
    for (int density : {1, 2}) {
      SCOPED_TRACE(std::string(p.stem) + (density == 2 ? "@2" : ""));
      const Coverage c =
          measure(std::string(PV_TEST_ASSETS) + "/IMAGES/" + p.stem + (density == 2 ? "@2" : "") + ".png");
      ASSERT_EQ(c.width, p.width * density);
      ASSERT_EQ(c.height, p.height * density);
      const long all = static_cast<long>(c.width) * c.height;
      EXPECT_GT(c.drawn, all / 10);
      if (p.backdrop) {
        EXPECT_EQ(c.opaque, all);
      }
    }
  }
}

struct Extent {
  double x0, x1, y0, y1;
};

Extent extentOf(const pv::levels::ShapeList& fixtures) {
  Extent e{1e9, -1e9, 1e9, -1e9};
  for (const auto& f : fixtures)
    for (std::size_t i = 0; i + 1 < f.shape.size(); i += 2) {
      e.x0 = std::min(e.x0, f.shape[i]);
      e.x1 = std::max(e.x1, f.shape[i]);
      e.y0 = std::min(e.y0, f.shape[i + 1]);
      e.y1 = std::max(e.y1, f.shape[i + 1]);
    }
  return e;
}

/// Whether every corner of the polygon turns the same way, clockwise as seen on screen
/// (y down).
bool convexClockwise(const std::vector<double>& s) {
  const std::size_t n = s.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n, k = (i + 2) % n;
    const double ex = s[2 * j] - s[2 * i], ey = s[2 * j + 1] - s[2 * i + 1];
    const double fx = s[2 * k] - s[2 * j], fy = s[2 * k + 1] - s[2 * j + 1];
    if (ex * fy - ey * fx <= 0) return false;
  }
  return true;
}

struct SetCase {
  const char* module;
  const char* set;
  std::vector<int> points;  // of each fixture, in list order
  double friction, bounce;
  Extent extent;  // at scale 1, twice the drawn size
};

// The sets hold the pieces the levels build their bodies from: their counts, materials and
// filters, convex clockwise pieces of 3 to 7 points, spanning what their pictures show.
TEST(WorldShapeSets, EachSetHoldsItsPiecesMaterialsAndSpan) {
  const SetCase cases[] = {
      {"game2physics", "ufo", {3, 7, 3, 4, 3}, 1, 0.5, {-124, 122, -28, 29}},
      {"game2physics", "logu", {4, 4, 4}, 0.2, 1, {-117, 115, -72, 87}},
      {"game2physics", "logcross", {4, 4, 4}, 0.3, 0.5, {-189, 190, -188, 190}},
      {"game2physics", "log600", {4, 4, 4}, 0.5, 0.5, {-293, 294, -37, 32}},
      {"game2physics", "logl", {4, 4}, 0.5, 0.5, {-283, 244, -127, 0}},
      {"game3physics", "icelog", {4, 4, 4, 4}, 0.5, 0.5, {-174, 167, -212, 209}},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(std::string(c.module) + " " + c.set);
    const pv::levels::ShapeModule* module = pv::levels::shapeModule(c.module);
    ASSERT_NE(module, nullptr);
    const pv::levels::ShapeSet sets = module->physicsData();
    ASSERT_TRUE(sets.has(c.set));
    const pv::levels::ShapeList& fixtures = sets.data.at(c.set);
    ASSERT_EQ(fixtures.size(), c.points.size());
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
      const auto& f = fixtures[i];
      EXPECT_EQ(f.shape.size(), 2u * c.points[i]) << "fixture " << i;
      EXPECT_TRUE(convexClockwise(f.shape)) << "fixture " << i;
      EXPECT_EQ(f.density, 1);
      EXPECT_EQ(f.friction, c.friction);
      EXPECT_EQ(f.bounce, c.bounce);
      EXPECT_EQ(f.categoryBits, 1);
      EXPECT_EQ(f.maskBits, 65535);
      EXPECT_EQ(f.pe_fixture_id, "");
    }
    const Extent e = extentOf(fixtures);
    EXPECT_EQ(e.x0, c.extent.x0);
    EXPECT_EQ(e.x1, c.extent.x1);
    EXPECT_EQ(e.y0, c.extent.y0);
    EXPECT_EQ(e.y1, c.extent.y1);
    EXPECT_EQ(sets.get(c.set).size(), c.points.size());
  }
  EXPECT_EQ(pv::levels::shapeModule("game2physics")->sets.size(), 5u);
  EXPECT_EQ(pv::levels::shapeModule("game3physics")->sets.size(), 1u);
}

// Loaded at half of LevelScale 0.7, the sets fit their pictures as the shrink leaves them.
TEST(WorldShapeSets, AtHalfTheLevelScaleTheySpanTheShrunkPictures) {
  const pv::levels::ShapeSet two = pv::levels::shapeModule("game2physics")->physicsData(0.35);
  const Extent cross = extentOf(two.data.at("logcross"));
  EXPECT_NEAR(std::max({-cross.x0, cross.x1, -cross.y0, cross.y1}), 66.5, 0.1);
  const Extent ufo = extentOf(two.data.at("ufo"));
  EXPECT_NEAR(ufo.x1 - ufo.x0, 86.1, 0.1);
  EXPECT_NEAR(ufo.y1 - ufo.y0, 19.95, 0.1);
  const pv::levels::ShapeSet three = pv::levels::shapeModule("game3physics")->physicsData(0.35);
  const Extent ice = extentOf(three.data.at("icelog"));
  EXPECT_NEAR(ice.x1 - ice.x0, 341 * 0.35, 1e-9);
  EXPECT_NEAR(ice.y1 - ice.y0, 421 * 0.35, 1e-9);
}

}  // namespace
