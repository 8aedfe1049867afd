// The hint cards of world 1 stand beside what they teach: none covers a vossik, a log, a
// balloon or the banana, as they are drawn once a 0.7 level has shrunk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "levels/layout_shelf.h"
#include "levels/level_layout.h"

namespace {

using pv::levels::LevelLayout;

/// An upright box on the screen's axes: left, top, right, bottom.
struct Box {
  double l, t, r, b;
  bool overlaps(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

/// The box around a picture of w x h drawn at (x, y), turned by `degrees`.
Box around(double x, double y, double w, double h, double degrees) {
  const double a = degrees * 3.14159265358979 / 180;
  const double hw = (std::abs(w * std::cos(a)) + std::abs(h * std::sin(a))) / 2;
  const double hh = (std::abs(w * std::sin(a)) + std::abs(h * std::cos(a))) / 2;
  return {x - hw, y - hh, x + hw, y + hh};
}

struct Drawn {
  std::string name;
  Box box;
};

/// What a player sees of a level's objects once it has shrunk (0.7 levels move by +20, -20).
std::vector<Drawn> drawnObjects(const LevelLayout& L) {
  const double s = L.LevelScale;
  const double dx = s == 1 ? 0 : 20, dy = s == 1 ? 0 : -20;
  std::vector<Drawn> out;
  for (std::size_t i = 0; i < L.vossiks.size(); ++i) {
    const auto& v = L.vossiks[i];
    // the launcher's body, without the empty top of its 80 x 140 frame
    out.push_back({"vossik " + std::to_string(i + 1), around(v.x + dx, v.y + dy, 40 * s, 50 * s, v.rotation)});
  }
  for (std::size_t i = 0; i < L.logs.size(); ++i) {
    const auto& g = L.logs[i];
    out.push_back({"log " + std::to_string(i + 1), around(g.x + dx, g.y + dy, g.width * s, g.height * s, g.rotation)});
  }
  for (std::size_t i = 0; i < L.balloons.size(); ++i)
    out.push_back({"balloon " + std::to_string(i + 1), around(L.balloons[i].x + dx, L.balloons[i].y + dy, 40 * s, 40 * s, 0)});
  out.push_back({"banana", around(L.banana.x + dx, L.banana.y + dy, 50 * s, 40 * s, 0)});
  return out;
}

class World1HintCard : public ::testing::TestWithParam<int> {};

TEST_P(World1HintCard, CoversNoVossikLogBalloonOrBanana) {
  const int level = GetParam();
  std::string error;
  const auto L = pv::levels::layoutsOf(1).layoutFor(level, error);
  ASSERT_TRUE(L) << error;
  ASSERT_TRUE(L->HintImage) << "level " << level << " teaches with a hint card";
  const Box card = around(L->HintImage->x, L->HintImage->y, 100, 100, 0);
  for (const Drawn& d : drawnObjects(*L))
    EXPECT_FALSE(card.overlaps(d.box)) << "level " << level << ": the hint card covers " << d.name;
}

TEST(World1HintCard, TheCheckSeesACardOverAVossik) {
  LevelLayout L;
  L.vossiks.push_back({});
  L.vossiks[0].x = 160;
  L.vossiks[0].y = 285;
  const Box card = around(179, 250, 100, 100, 0);
  const auto drawn = drawnObjects(L);
  EXPECT_TRUE(card.overlaps(drawn[0].box));
  EXPECT_FALSE(around(60, 160, 100, 100, 0).overlaps(drawn[0].box));
}

INSTANTIATE_TEST_SUITE_P(World1, World1HintCard, ::testing::Values(4, 7, 9),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

}  // namespace
