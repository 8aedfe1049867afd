// The level's pictures held against what the level builds from them: the bodies of the
// log structures and of the body-sized objects, and the frames its sprite sequences use.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "levels/shapes/shape_set.h"

namespace {

/// A generated picture read back from the asset tree; `density` 1 is the plain file, 2 the
/// "@2" one. Alpha is sampled per pixel or at a point of the drawn size.
class PictureFile {
 public:
  PictureFile(const std::string& stem, int density) : density_(density) {
    const std::string path =
        std::string(PV_TEST_ASSETS) + "/IMAGES/" + stem + (density == 2 ? "@2" : "") + ".png";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    w_ = s->w;
    h_ = s->h;
    rgba_.resize(static_cast<std::size_t>(w_) * h_);
    for (int y = 0; y < h_; ++y)
      std::memcpy(&rgba_[static_cast<std::size_t>(y) * w_], static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                  static_cast<std::size_t>(w_) * 4);
    SDL_FreeSurface(s);
  }
  bool loaded() const { return !rgba_.empty(); }
  int width() const { return w_; }
  int height() const { return h_; }
  int density() const { return density_; }
  std::uint32_t rgba(int px, int py) const { return rgba_[static_cast<std::size_t>(py) * w_ + px]; }
  int alpha(int px, int py) const {
    return reinterpret_cast<const std::uint8_t*>(&rgba_[static_cast<std::size_t>(py) * w_ + px])[3];
  }
  /// Alpha of the pixel under the point (x, y) of the drawn size.
  int alphaAt(double x, double y) const {
    const int px = std::clamp(static_cast<int>(x * density_), 0, w_ - 1);
    const int py = std::clamp(static_cast<int>(y * density_), 0, h_ - 1);
    return alpha(px, py);
  }
  /// True when some pixel of the box (in pixels) is drawn.
  bool anyDrawn(int x0, int y0, int w, int h) const {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (alpha(x, y) > 0) return true;
    return false;
  }
  bool sameBox(int ax, int ay, int bx, int by, int w, int h) const {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (rgba(ax + x, ay + y) != rgba(bx + x, by + y)) return false;
    return true;
  }

 private:
  int density_;
  int w_ = 0, h_ = 0;
  std::vector<std::uint32_t> rgba_;  // bytes R, G, B, A in memory order
};

/// How far (x, y) lies inside the convex polygon `shape` (x1, y1, x2, y2, ...): positive
/// inside, negative outside, in points.
double depthInside(const std::vector<double>& shape, double x, double y) {
  const std::size_t n = shape.size() / 2;
  double area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    area += shape[2 * i] * shape[2 * j + 1] - shape[2 * j] * shape[2 * i + 1];
  }
  const double turn = area > 0 ? 1 : -1;
  double depth = 1e9;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const double ax = shape[2 * i], ay = shape[2 * i + 1];
    const double ex = shape[2 * j] - ax, ey = shape[2 * j + 1] - ay;
    depth = std::min(depth, turn * (ex * (y - ay) - ey * (x - ax)) / std::hypot(ex, ey));
  }
  return depth;
}

struct StructureCase {
  const char* module;
  const char* set;
  const char* picture;
  int width, height;
  double reference;  // the set's size over the drawn size: 1 in world 1, 2 in worlds 2 and 3
};

// Each structure's picture must be solid where its body is: solid well inside any fixture,
// clear well outside all of them (the edge pixels, within 0.75 points of the drawn size,
// are left to the antialiasing). A moved vertex on either side shows up as a band of wrong
// pixels. The sets of worlds 2 and 3 are traced at twice the drawn size.
TEST(LevelStructureArt, EachPictureIsSolidExactlyWhereItsSetsFixturesAre) {
  const StructureCase cases[] = {
      {"game1physics", "logs9", "level9logs", 250, 90, 1},
      {"game1physics", "logs10", "level10logs", 250, 100, 1},
      {"game1physics", "logcross", "logcross", 200, 200, 1},
      {"game1physics", "logs19", "level19log", 120, 90, 1},
      {"game2physics", "ufo", "ufo", 125, 35, 2},
      {"game2physics", "logu", "logu", 120, 90, 2},
      {"game2physics", "logcross", "logcrossb", 200, 200, 2},
      {"game2physics", "logl", "logl", 300, 135, 2},
      {"game3physics", "icelog", "icelog", 175, 225, 2},
  };
  for (const StructureCase& c : cases) {
    SCOPED_TRACE(c.picture);
    const pv::levels::ShapeModule* module = pv::levels::shapeModule(c.module);
    ASSERT_NE(module, nullptr);
    const pv::levels::ShapeSet sets = module->physicsData();
    ASSERT_TRUE(sets.has(c.set));
    const PictureFile pic(c.picture, 2);
    ASSERT_TRUE(pic.loaded());
    ASSERT_EQ(pic.width(), 2 * c.width);
    ASSERT_EQ(pic.height(), 2 * c.height);
    int holes = 0, strays = 0, inside = 0;
    for (int py = 0; py < pic.height(); ++py) {
      for (int px = 0; px < pic.width(); ++px) {
        const double x = (px + 0.5) / 2 - c.width / 2.0, y = (py + 0.5) / 2 - c.height / 2.0;
        double depth = -1e9;
        for (const pv::levels::ShapeFixture& f : sets.data.at(c.set))
          depth = std::max(depth, depthInside(f.shape, x * c.reference, y * c.reference) / c.reference);
        const int a = pic.alpha(px, py);
        if (depth > 0.75) {
          ++inside;
          if (a < 250) ++holes;
        } else if (depth < -0.75 && a > 5) {
          ++strays;
        }
      }
    }
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(holes, 0) << "pixels inside the body that are not solid";
    EXPECT_EQ(strays, 0) << "pixels of the picture outside the body";
  }
}

// Logs get a box-shaped body, the balloon a circle of radius 15, the flying pimlet one of
// radius 15 round the centre and the snowball one of radius 25: the picture must cover them.
TEST(LevelObjectArt, BodySizedPicturesCoverTheirBodies) {
  for (const char* stem :
       {"log", "log2", "log3", "loglong", "logb", "logb2", "logb3", "loglongb", "logc", "logc2", "logc3", "loglongc"}) {
    SCOPED_TRACE(stem);
    const PictureFile pic(stem, 2);
    ASSERT_TRUE(pic.loaded());
    const double w = pic.width() / 2.0, h = pic.height() / 2.0;
    const double corner = std::min(w, h) * 0.3;  // the rounded ends
    int holes = 0;
    for (double y = 0.25; y < h; y += 0.5)
      for (double x = 0.25; x < w; x += 0.5) {
        const bool inCorner = (y < corner || y > h - corner) && (x < corner || x > w - corner);
        if (!inCorner && pic.alphaAt(x, y) < 250) ++holes;
      }
    EXPECT_EQ(holes, 0);
  }
  struct Round {
    const char* stem;
    double radius;
  };
  // The snowball's body is its whole round; the helmeted and the hatted pimlets are solid
  // fur inside their glass and wool.
  for (const Round& r : {Round{"baloon", 14}, Round{"pimlet", 14}, Round{"snowball", 24}, Round{"pimlet2", 10},
                         Round{"pimlet3", 10}}) {
    SCOPED_TRACE(r.stem);
    const PictureFile pic(r.stem, 2);
    ASSERT_TRUE(pic.loaded());
    const double cx = pic.width() / 4.0, cy = pic.height() / 4.0;
    int holes = 0;
    for (double a = 0; a < 360; a += 5)
      for (double d = 0; d <= r.radius; d += 1)
        if (pic.alphaAt(cx + d * std::sin(a * M_PI / 180), cy - d * std::cos(a * M_PI / 180)) < 250) ++holes;
    EXPECT_EQ(holes, 0);
  }
}

struct SheetCase {
  const char* stem;
  int frameWidth, frameHeight;
  int lastFrame;                                  // the highest frame a sequence plays
  std::vector<std::pair<int, int>> animations;    // runs (first, count) whose frames move
};

// The level cuts its sheets into frames of a fixed size, left to right and top to bottom:
// every frame a sequence plays must exist and be drawn, and an animation must not stand
// still between two of its frames.
TEST(LevelSheetArt, EverySheetHoldsTheFramesItsSequencesPlay) {
  const SheetCase cases[] = {
      {"vossik", 80, 140, 20, {{2, 9}, {11, 10}}},
      {"target1", 80, 140, 4, {{1, 4}}},
      {"vossik2", 80, 140, 20, {{2, 9}, {11, 10}}},
      {"target2", 80, 140, 4, {{1, 4}}},
      {"vossik3", 80, 140, 20, {{2, 9}, {11, 10}}},
      {"target3", 80, 140, 4, {{1, 4}}},
      {"aimer", 10, 400, 10, {{1, 10}}},
      {"explosion", 80, 140, 10, {{1, 10}}},
      {"fire", 160, 160, 2, {{1, 2}}},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.stem);
    for (int density : {1, 2}) {
      const PictureFile pic(c.stem, density);
      ASSERT_TRUE(pic.loaded());
      const int fw = c.frameWidth * density, fh = c.frameHeight * density;
      ASSERT_EQ(pic.width() % fw, 0);
      ASSERT_EQ(pic.height() % fh, 0);
      const int columns = pic.width() / fw;
      ASSERT_GE(columns * (pic.height() / fh), c.lastFrame);
      auto left = [&](int frame) { return ((frame - 1) % columns) * fw; };
      auto top = [&](int frame) { return ((frame - 1) / columns) * fh; };
      for (int f = 1; f <= c.lastFrame; ++f) EXPECT_TRUE(pic.anyDrawn(left(f), top(f), fw, fh)) << "frame " << f;
      for (const auto& [first, count] : c.animations)
        for (int f = first; f + 1 < first + count; ++f)
          EXPECT_FALSE(pic.sameBox(left(f), top(f), left(f + 1), top(f + 1), fw, fh))
              << "frames " << f << " and " << f + 1 << " are the same";
    }
  }
}

}  // namespace
