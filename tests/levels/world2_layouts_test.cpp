// World 2's level layouts against their lines: the per-level values, the vossiks' kinds,
// allowances, spins, drifts and slides, the counts of logs, saucers, balloons and pairs, and
// the bounds and figures that the world keeps to.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/slot_plan.h"
#include "levels/level_folders.h"
#include "levels/level_layout.h"
#include "levels/world_theme.h"

namespace {

using pv::levels::LevelLayout;

// Expected motion of one kind 4 vossik. `vossik` counts from 1, so the tests look it up with index
// + 1; `speed` is held against the layout's `Velocity` and `startsLeft` against its `left`.
struct Drift {
  int vossik;
  double speed;
  bool startsLeft;
};

// Expected turning of one kind 5 vossik, also counted from 1. The rate is signed and held against
// `Velocity`, the same layout field that carries a drift's speed, so the vossik's kind decides
// which list is searched.
struct Spin {
  int vossik;
  double rate;
};

/// One level's line: what its layout must hold.
struct Line {
  int level;
  double scale;
  double swing;
  // Compared in order with `vossikType`; entry 0 is vossik 1.
  std::array<int, 10> kinds;
  // Shifted by one against `kinds`: the vossik at index i reads entry i - 1, and the first vossik
  // must have an allowance of 0.
  std::array<int, 9> allowances;  // vossiks 2 to 10
  std::vector<Spin> spins;
  std::vector<Drift> drifts;
  // Numbers from 1. A kind 2 vossik that is not listed must slide right first.
  std::vector<int> slideLeft;  // the side sliders that slide left first
  // Saucers are logs too, so `logs` includes them: level 8 has 5 logs, one of them a saucer.
  // `pairs` counts pairs, while a layout stores two black-hole records for each.
  int logs, saucers, balloons, pairs;
};

// The table is a function's static, built on the first call, so the reference stays valid for the
// parameterized tests and the loops alike. Rows go up by level, and their swing may never rise
// from one row to the next.
const std::vector<Line>& world2Lines() {
  static const std::vector<Line> lines = {
      {1, 1, 400, {1, 1, 3, 1, 1, 1, 3, 2, 3, 3}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {}, {}, {}, 2, 0, 0, 0},
      {2, 0.7, 380, {9, 1, 2, 3, 1, 0, 1, 1, 0, 1}, {2, 0, 1, 1, 0, 0, 2, 0, 0}, {}, {}, {}, 4, 0, 0, 2},
      {3, 1, 380, {1, 1, 3, 0, 0, 9, 3, 0, 1, 0}, {1, 0, 0, 1, 0, 5, 0, 0, 4}, {}, {}, {}, 3, 0, 1, 2},
      {4, 0.7, 360, {0, 2, 1, 1, 2, 0, 3, 1, 3, 0}, {1, 4, 0, 4, 5, 0, 2, 3, 0}, {}, {}, {2}, 3, 0, 1, 3},
      {5, 0.7, 360, {1, 5, 5, 5, 1, 5, 0, 2, 3, 5}, {1, 0, 0, 0, 6, 4, 5, 0, 1},
       {{2, 100}, {3, 100}, {4, -100}, {6, -100}, {10, 100}}, {}, {8}, 4, 0, 1, 1},
      {7, 1, 350, {0, 1, 2, 5, 0, 3, 5, 2, 4, 5}, {1, 3, 0, 4, 7, 6, 1, 0, 0}, {{4, 130}, {7, 130}, {10, 130}},
       {{9, 100, false}}, {3, 8}, 6, 0, 2, 3},
      {8, 0.7, 340, {1, 4, 4, 5, 3, 3, 9, 1, 0, 2}, {1, 1, 1, 4, 1, 5, 5, 0, 0}, {{4, 70}},
       {{2, 80, false}, {3, 80, true}}, {}, 5, 1, 0, 2},
      {9, 0.7, 340, {1, 5, 0, 0, 1, 3, 5, 3, 1, 5}, {1, 0, 4, 6, 0, 0, 0, 4, 0}, {{2, -90}, {7, -90}, {10, -90}}, {},
       {}, 6, 1, 3, 2},
      {10, 0.7, 340, {9, 4, 4, 4, 4, 1, 3, 2, 5, 5}, {1, 2, 3, 12, 0, 0, 0, 4, 1}, {{9, 100}, {10, 100}},
       {{2, 120, false}, {3, 120, true}, {4, 120, false}, {5, 120, false}}, {8}, 3, 0, 1, 1},
      {11, 0.7, 330, {1, 1, 5, 3, 1, 2, 2, 0, 5, 5}, {1, 0, 3, 5, 0, 2, 6, 0, 5}, {{3, 120}, {9, 120}, {10, -120}},
       {}, {7}, 5, 0, 1, 1},
      {13, 0.7, 320, {1, 0, 5, 1, 1, 2, 4, 4, 5, 0}, {1, 0, 0, 0, 9, 0, 0, 5, 0}, {{3, 130}, {9, -130}},
       {{7, 120, false}, {8, 120, true}}, {6}, 3, 2, 1, 2},
      {14, 0.7, 310, {0, 9, 9, 4, 4, 4, 1, 0, 5, 5}, {1, 9, 1, 2, 3, 8, 0, 0, 1}, {{9, 120}, {10, 120}},
       {{4, 120, false}, {5, 120, true}, {6, 120, false}}, {}, 7, 1, 4, 2},
      {15, 0.7, 300, {1, 1, 2, 9, 5, 0, 3, 1, 5, 5}, {1, 0, 9, 6, 1, 0, 7, 0, 1}, {{5, 120}, {9, 100}, {10, 120}}, {},
       {3}, 5, 0, 3, 2},
      {16, 0.7, 300, {1, 1, 0, 2, 4, 5, 3, 0, 1, 0}, {1, 3, 11, 4, 1, 0, 6, 0, 1}, {{6, 120}}, {{5, 100, false}},
       {4}, 11, 1, 3, 2},
      {17, 0.7, 300, {1, 1, 0, 4, 1, 0, 0, 4, 1, 5}, {10, 1, 3, 5, 2, 0, 10, 4, 0}, {{10, -120}},
       {{4, 70, true}, {8, 50, false}}, {}, 5, 0, 2, 2},
      {19, 0.7, 300, {1, 1, 0, 3, 0, 1, 2, 2, 5, 5}, {5, 3, 0, 5, 5, 0, 6, 0, 1}, {{9, -120}, {10, -120}}, {}, {7},
       6, 0, 2, 2},
      {20, 0.7, 280, {9, 9, 3, 2, 2, 0, 1, 0, 5, 5}, {4, 9, 5, 0, 0, 8, 4, 0, 2}, {{9, 130}, {10, -100}}, {}, {5}, 5,
       0, 2, 2},
      {21, 0.7, 270, {1, 1, 0, 0, 2, 5, 1, 0, 5, 2}, {3, 3, 4, 5, 5, 1, 9, 0, 1}, {{6, 130}, {9, -130}}, {}, {5, 10},
       9, 0, 3, 1},
      {22, 0.7, 260, {0, 5, 3, 2, 0, 1, 3, 3, 1, 0}, {1, 2, 6, 1, 7, 4, 6, 4, 0}, {{2, 120}}, {}, {4}, 8, 0, 3, 2},
      {23, 0.7, 250, {0, 5, 2, 1, 2, 0, 5, 9, 0, 5}, {1, 6, 8, 6, 1, 8, 2, 2, 8}, {{2, -120}, {7, 140}, {10, 150}},
       {}, {}, 13, 3, 4, 3},
  };
  return lines;
}

// The level is padded to two digits, so level 3 gives level03.json. The longest name used here
// takes 25 characters and its terminator, which fits the buffer.
std::string layoutFile(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "/data/world2/level%02d.json", level);
  return pv::levels::levelsFolder() + name;
}

// A file that can't be read records a failure but doesn't stop the caller, which gets an empty
// layout. That is why the per-level tests assert ten vossiks before they index. World 2's theme
// must be passed, because black holes are refused under the themes of worlds 1 and 3.
LevelLayout load(int level) {
  std::string error;
  auto L = pv::levels::loadLevelLayout(layoutFile(level), error, &pv::levels::worldTheme(2));
  if (!L) ADD_FAILURE() << error;
  return L.value_or(LevelLayout{});
}

bool isSaucer(const pv::levels::LogRecord& log) { return log.picture == "IMAGES/ufo.png"; }

// The sign is dropped first, so -135 passes as 135 does. Comparing with 0 exactly is sound because
// multiples of 45 are exact in a double; 145 leaves 10 and fails.
bool multipleOf45(double a) { return std::fmod(std::abs(a), 45.0) == 0; }

class World2Layout : public ::testing::TestWithParam<Line> {};

// GoogleTest finds this by argument-dependent lookup and names the level in its messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const Line& l, std::ostream* os) { *os << "level " << l.level; }

TEST_P(World2Layout, HoldsItsLine) {
  const Line& line = GetParam();
  if (!std::filesystem::exists(layoutFile(line.level))) GTEST_SKIP() << "level " << line.level << " is not laid out yet";
  const LevelLayout L = load(line.level);
  // Fatal on purpose: the loop below indexes ten vossiks.
  ASSERT_EQ(L.vossiks.size(), 10u);
  EXPECT_DOUBLE_EQ(L.LevelScale, line.scale);
  EXPECT_DOUBLE_EQ(L.SwingPeriod, line.swing);
  EXPECT_FALSE(L.nightMode);
  EXPECT_FALSE(L.HintImage);
  EXPECT_EQ(L.smallForms.size(), line.scale == 1 ? 0u : 3u);
  EXPECT_EQ(L.ShapeSet, line.level >= 8 ? "game2physics" : "");
  for (int i = 0; i < 10; ++i) {
    const auto& v = L.vossiks[i];
    EXPECT_EQ(v.vossikType, line.kinds[i]) << "vossik " << i + 1;
    // The test on i keeps the first vossik from reading entry -1 of the allowances.
    EXPECT_EQ(v.myTimer, i == 0 ? 0 : line.allowances[i - 1]) << "vossik " << i + 1;
    if (v.vossikType == 5) {
      const auto s = std::find_if(line.spins.begin(), line.spins.end(), [i](const Spin& s) { return s.vossik == i + 1; });
      // This must end the test when nothing is found, since the next line reads through the
      // iterator. In level 5, vossik 4 finds the rate -100.
      ASSERT_NE(s, line.spins.end()) << "vossik " << i + 1 << " spins without its line saying so";
      EXPECT_DOUBLE_EQ(v.Velocity, s->rate) << "vossik " << i + 1;
    }
    if (v.vossikType == 4) {
      const auto d = std::find_if(line.drifts.begin(), line.drifts.end(), [i](const Drift& d) { return d.vossik == i + 1; });
      ASSERT_NE(d, line.drifts.end()) << "vossik " << i + 1 << " drifts without its line saying so";
      EXPECT_DOUBLE_EQ(v.Velocity, d->speed) << "vossik " << i + 1;
      EXPECT_EQ(*v.left, d->startsLeft) << "vossik " << i + 1;
    }
    if (v.vossikType == 2) {
      // In level 4 the list holds only 2, so vossik 2 must slide left while vossik 5, also kind 2,
      // must not. A layout that leaves `left` out counts as sliding right.
      const bool left = std::count(line.slideLeft.begin(), line.slideLeft.end(), i + 1) > 0;
      EXPECT_EQ(v.left.value_or(false), left) << "vossik " << i + 1;
    }
    // One exception to the 45 degree rule: vossik 9 of level 16 may start at 145. Its `rotateTo`
    // gets no such allowance.
    const bool oddAngle = line.level == 16 && i == 8 && v.rotation == 145;
    EXPECT_TRUE(multipleOf45(v.rotation) || oddAngle) << "vossik " << i + 1 << " starts at " << v.rotation;
    EXPECT_TRUE(multipleOf45(v.rotateTo)) << "vossik " << i + 1;
  }
  EXPECT_EQ(static_cast<int>(L.logs.size()), line.logs);
  EXPECT_EQ(std::count_if(L.logs.begin(), L.logs.end(), isSaucer), line.saucers);
  EXPECT_EQ(static_cast<int>(L.balloons.size()), line.balloons);
  EXPECT_EQ(static_cast<int>(L.blackHoles.size()), 2 * line.pairs);
}

TEST_P(World2Layout, KeepsToTheWorldsBounds) {
  const Line& line = GetParam();
  if (!std::filesystem::exists(layoutFile(line.level))) GTEST_SKIP() << "level " << line.level << " is not laid out yet";
  const LevelLayout L = load(line.level);
  ASSERT_EQ(L.vossiks.size(), 10u);
  const auto& first = L.vossiks[0];
  EXPECT_GE(first.x, 150);
  EXPECT_LE(first.x, 250);
  EXPECT_DOUBLE_EQ(first.y, line.scale == 1 ? 280 : 300);
  EXPECT_DOUBLE_EQ(first.rotateTo, line.level == 11 ? 45 : 0);
  // The first vossik already stands at the angle it would turn to, which is 45 in level 11 and 0
  // elsewhere.
  EXPECT_DOUBLE_EQ(first.rotation, first.rotateTo);
  for (int i = 0; i < 10; ++i) {
    const auto& v = L.vossiks[i];
    EXPECT_TRUE(v.x >= -550 && v.x <= 960 && v.y >= -1300 && v.y <= 300) << "vossik " << i + 1 << " at " << v.x << ", " << v.y;
    if (i > 0) {
      // Straight-line distance from the vossik before, so a long sideways hop is limited just as a
      // long climb is.
      const double d = std::hypot(v.x - L.vossiks[i - 1].x, v.y - L.vossiks[i - 1].y);
      EXPECT_TRUE(d >= 50 && d <= 290) << "hop into vossik " << i + 1 << " is " << d << " points";
    }
  }
  const auto& b = L.banana;
  const auto& last = L.vossiks[9];
  EXPECT_TRUE(b.x >= -700 && b.x <= 800 && b.y >= -1400 && b.y <= -450) << b.x << ", " << b.y;
  // Smaller y is higher up. From a first vossik at 300 this gives the same -1400 to -450 as the
  // line above; from 280 it tightens the lower end of the climb to -470.
  EXPECT_TRUE(first.y - b.y >= 750 && first.y - b.y <= 1700) << first.y - b.y;
  EXPECT_TRUE(last.y - b.y >= 50 && last.y - b.y <= 220) << last.y - b.y;
  EXPECT_LE(std::abs(b.x - last.x), 200);
  for (const auto& log : L.logs) {
    EXPECT_TRUE(log.x >= -660 && log.x <= 1050 && log.y >= -1300 && log.y <= 200) << log.x << ", " << log.y;
    // Brings any angle into 0 up to 180, since a log turned by half a turn lies the same way. The
    // inner remainder of -45 is -45, adding 180 gives 135, and the outer one leaves it; 180 itself
    // becomes 0.
    const double a = std::fmod(std::fmod(log.rotation, 180.0) + 180.0, 180.0);
    EXPECT_TRUE(a == 0 || a == 45 || a == 90 || a == 135) << log.rotation;
  }
  for (const auto& bl : L.balloons)
    EXPECT_TRUE(bl.x >= -650 && bl.x <= 500 && bl.y >= -1100 && bl.y <= 200) << bl.x << ", " << bl.y;
  for (const auto& h : L.blackHoles)
    EXPECT_TRUE(h.x >= -660 && h.x <= 850 && h.y >= -1400 && h.y <= 150) << h.x << ", " << h.y;
  if (line.level == 1) {
    for (const auto& log : L.logs) EXPECT_EQ(log.shape, pv::levels::LogShapeKind::Picture);
  }
}

/// How far left and right the route goes: the vossiks, a side slider at the far end of its
/// first slide, which carries the waiting pimlet there, and the banana.
std::pair<double, double> routeReach(const LevelLayout& L) {
  // Starting from the banana's x means both ends are real points of the route before any vossik is
  // looked at.
  double lo = L.banana.x, hi = L.banana.x;
  const double slide = L.LevelScale == 1 ? 200 : 150;
  for (const auto& v : L.vossiks) {
    double far = v.x;
    if (v.vossikType == 2) far += v.left.value_or(false) ? -slide : slide;
    // Both ends of a slide are taken in. At a scale other than 1, a slider at x -400 that goes
    // left first reaches -550, which can lower `lo`, while its own -400 still counts for `hi`.
    lo = std::min({lo, v.x, far});
    hi = std::max({hi, v.x, far});
  }
  return {lo, hi};
}

TEST(World2Layouts, TheLevelsThatLeadSidewaysReachTheXTheirLinesName) {
  // level: the x its route leads to; negative leads left
  const std::map<int, double> leads = {{2, 700}, {3, -560}, {9, -500}, {10, -550}, {11, 1050}, {13, -700}, {15, -550}, {21, -660}};
  for (const auto& [level, x] : leads) {
    // Passes over a missing level instead of skipping the test, so the other levels are still
    // checked.
    if (!std::filesystem::exists(layoutFile(level))) continue;
    const auto [lo, hi] = routeReach(load(level));
    // The sign picks the side: level 3 with -560 needs `lo` at or below -560, level 2 with 700
    // needs `hi` at or above 700.
    if (x < 0) EXPECT_LE(lo, x) << "level " << level << " leads left only to x " << lo;
    else EXPECT_GE(hi, x) << "level " << level << " leads right only to x " << hi;
  }
}

// Test names must be unique, which holds because each level has one row.
INSTANTIATE_TEST_SUITE_P(Levels, World2Layout, ::testing::ValuesIn(world2Lines()),
                         [](const ::testing::TestParamInfo<Line>& p) { return "Level" + std::to_string(p.param.level); });

TEST(World2Layouts, TheWorldsFiguresHoldOnceEveryLevelIsLaidOut) {
  int laidOut = 0;
  for (const Line& line : world2Lines()) laidOut += std::filesystem::exists(layoutFile(line.level));
  // The totals below are for the whole world, so a partly laid out world would fail them without
  // any level being wrong.
  if (laidOut < 20) GTEST_SKIP() << laidOut << " of 20 levels laid out";
  std::map<int, int> kinds;
  int sameHeight = 0, balloons = 0, pairs = 0, saucers = 0;
  for (const Line& line : world2Lines()) {
    const LevelLayout L = load(line.level);
    for (int i = 0; i < 10; ++i) {
      kinds[L.vossiks[i].vossikType] += 1;
      // Heights must be exactly equal to count, and the first vossik has no hop into it.
      if (i > 0 && L.vossiks[i].y == L.vossiks[i - 1].y) ++sameHeight;
    }
    balloons += static_cast<int>(L.balloons.size());
    pairs += static_cast<int>(L.blackHoles.size()) / 2;
    saucers += static_cast<int>(std::count_if(L.logs.begin(), L.logs.end(), isSaucer));
  }
  // The counts add up to 200, ten vossiks in each of twenty levels. Comparing whole maps also
  // fails on a kind that isn't listed here.
  EXPECT_EQ(kinds, (std::map<int, int>{{0, 40}, {1, 52}, {2, 23}, {3, 24}, {4, 15}, {5, 36}, {9, 10}}));
  EXPECT_EQ(sameHeight, 23);
  EXPECT_EQ(balloons, 37);
  EXPECT_EQ(pairs, 37);
  EXPECT_EQ(saucers, 9);
}

// Checks the table alone, without opening a layout, so a mistyped row shows up even while levels
// are still missing.
TEST(World2Layouts, TheLinesThemselvesAddUpToTheWorldsFigures) {
  std::map<int, int> kinds;
  int balloons = 0, pairs = 0, saucers = 0;
  // Higher than any swing in the table, so the first row passes; after that equal neighbours such
  // as levels 4 and 5, both 360, are allowed.
  double swing = 1e9;
  for (const Line& line : world2Lines()) {
    for (int k : line.kinds) kinds[k] += 1;
    balloons += line.balloons;
    pairs += line.pairs;
    saucers += line.saucers;
    EXPECT_LE(line.swing, swing) << "level " << line.level;
    swing = line.swing;
  }
  EXPECT_EQ(kinds, (std::map<int, int>{{0, 40}, {1, 52}, {2, 23}, {3, 24}, {4, 15}, {5, 36}, {9, 10}}));
  EXPECT_EQ(balloons, 37);
  EXPECT_EQ(pairs, 37);
  EXPECT_EQ(saucers, 9);
  // Compares only how many rows and slots there are, not their numbers.
  EXPECT_EQ(world2Lines().size(), pv::vossikSlots().size());
}

}  // namespace
