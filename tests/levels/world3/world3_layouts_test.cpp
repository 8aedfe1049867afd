// World 3's level layouts against their lines: the per-level values, the vossiks' kinds,
// allowances, spins, drifts, ratchets and snowball drops, every log and balloon, and the
// bounds of the world. Each level laid out so far is held to its line; the world's totals
// once all twenty are laid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/layout_shelf.h"
#include "levels/level_layout.h"

namespace {

using pv::levels::LevelLayout;
using pv::levels::LogRecord;
using pv::levels::LogShapeKind;

/// A vossik with a motion of its own: a spinner's signed rate, a drift's speed and start
/// direction, a ratchet's direction (left: counter-clockwise), or a snowball drop's offset.
struct Motion {
  // The vossik's number counted from 1, as the faults print it, so vossik 8 is L.vossiks[7]. At
  // most one entry per vossik is looked up in each list.
  int vossik;
  // The rate or speed in Velocity, or the drop's SnowBallX. The ratchet rows put 0 here, because
  // only their direction is compared.
  double value;
  bool left = false;
};

// What one level must hold, written by hand so that lineFaults can compare the loaded layout with
// it. In the rows below spins go with kind 5, drifts with kind 4 and ratchets with kind 6. Whoever
// changes a kind has to move the matching entry too, or the level's own motion no longer fits its
// line.
struct Line {
  int level;
  double scale;
  double swing;
  // Indexed from 0, so kinds[0] is vossik 1, while allowances[0] already belongs to vossik 2.
  std::array<int, 10> kinds;
  std::array<int, 9> allowances;  // vossiks 2 to 10
  std::vector<Motion> spins, drifts, ratchets, snowballs;
  // The vossiks of kind 2 whose left is true. A kind 2 vossik not named here must have left false
  // or unset, as vossik 7 of level 5 does.
  std::vector<int> slideLeftFirst;
  // Each text must be exactly what describe() builds for the log, with its parts in the same
  // order: word, speed, spin, friction, bounce. The order of the logs themselves is free, since
  // both sides are sorted before they are compared.
  std::vector<std::string> logs;
  int balloons;
};

// Repeats one log text, so times(3, "short") stands for three equal logs and counts as three in
// the world's total.
std::vector<std::string> times(int n, const std::string& s) { return std::vector<std::string>(n, s); }
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The twenty levels held to a line; the numbers 6, 12 and 18 have none. The table is built on the
// first call and shared by all tests, so the reference stays good for the whole run. A change to a
// row also has to keep the totals checked in TheLinesThemselvesAddUpToTheWorldsFigures.
const std::vector<Line>& world3Lines() {
  const std::string f5 = " friction 0.5";
  static const std::vector<Line> lines = {
      {1, 1, 400, {1, 1, 3, 1, 2, 3, 3, 2, 1, 3}, {1, 0, 1, 0, 0, 1, 1, 0, 0}, {}, {}, {}, {}, {5, 8},
       times(3, "picture"), 0},
      {2, 0.7, 380, {1, 0, 2, 3, 1, 0, 0, 1, 1, 1}, {2, 0, 0, 0, 0, 0, 0, 0, 0}, {}, {}, {}, {}, {},
       times(4, "short" + f5), 0},
      {3, 0.7, 380, {1, 1, 3, 0, 0, 2, 5, 0, 1, 5}, {1, 4, 1, 0, 0, 0, 1, 3, 1}, {{7, -70}, {10, 70}}, {}, {}, {},
       {6}, join({times(2, "Rotate"), times(2, "short")}), 1},
      {4, 1, 360, {0, 2, 1, 5, 2, 0, 3, 1, 0, 0}, {1, 1, 3, 2, 0, 1, 1, 4, 4}, {{4, 80}}, {}, {}, {}, {2, 5},
       join({{"Rotate" + f5}, times(3, "Rotate"), times(2, "short")}), 1},
      {5, 0.7, 350, {1, 5, 5, 1, 1, 0, 2, 4, 1, 5}, {1, 3, 3, 4, 4, 1, 3, 4, 4}, {{2, 90}, {3, 90}, {10, 90}},
       {{8, 90, false}}, {}, {}, {}, join({{"short"}, times(2, "SlideUp")}), 3},
      {7, 0.7, 350, {1, 0, 1, 1, 1, 0, 1, 1, 6, 5}, {1, 0, 4, 0, 5, 0, 0, 0, 4}, {{10, 130}}, {}, {{9, 0, false}},
       {}, {}, join({times(2, "Rotate" + f5), {"Rotate"}, times(2, "short"), {"short" + f5}, times(2, "long" + f5)}), 2},
      {8, 0.7, 330, {0, 4, 4, 4, 1, 0, 1, 1, 0, 2}, {1, 1, 1, 5, 3, 1, 5, 1, 2}, {},
       {{2, 120, false}, {3, 120, true}, {4, 120, false}}, {}, {{7, 110}, {8, 75}, {9, -75}}, {10},
       join({{"short"}, times(2, "Rotate")}), 0},
      {9, 0.7, 330, {1, 6, 5, 0, 0, 5, 5, 6, 6, 5}, {1, 0, 4, 0, 6, 0, 4, 5, 5},
       {{3, 100}, {6, 70}, {7, -90}, {10, -100}}, {}, {{2, 0, true}, {8, 0, false}, {9, 0, false}},
       {{6, 70}, {7, -70}}, {}, join({times(5, "short"), {"Rotate", "SlideSide"}}), 3},
      {10, 0.7, 300, {6, 6, 9, 4, 4, 5, 3, 2, 5, 5}, {2, 1, 3, 3, 9, 1, 5, 5, 3}, {{6, 100}, {9, 100}, {10, 100}},
       {{4, 130, false}, {5, 130, false}}, {{1, 0, false}, {2, 0, true}}, {}, {},
       {"short", "short Up 70", "Rotate", "SlideUp"}, 1},
      {11, 0.7, 310, {1, 6, 5, 3, 1, 0, 2, 5, 5, 6}, {1, 4, 1, 5, 1, 7, 5, 0, 1}, {{3, 140}, {8, 120}, {9, 120}},
       {}, {{2, 0, false}, {10, 0, false}}, {{5, 60}}, {7},
       join({times(2, "short"), {"Rotate", "SlideUp"}, times(2, "long"), {"long spin +70" + f5}}), 1},
      {13, 0.7, 310, {1, 1, 5, 1, 0, 2, 6, 5, 1, 4}, {1, 2, 1, 2, 0, 8, 4, 2, 7}, {{3, 150}, {8, 130}},
       {{10, 140, true}}, {{7, 0, false}}, {{5, 60}}, {6},
       {"long Right 150" + f5, "long Left 150" + f5, "SlideUp", "Rotate"}, 1},
      {14, 0.7, 300, {0, 0, 1, 4, 4, 4, 1, 1, 5, 5}, {1, 12, 4, 2, 3, 6, 4, 2, 1}, {{9, 120}, {10, 120}},
       {{4, 120, false}, {5, 120, true}, {6, 120, false}}, {}, {{8, 80}}, {},
       join({times(3, "short"), {"long", "Rotate"}}), 5},
      {15, 0.7, 300, {1, 1, 2, 1, 1, 0, 3, 4, 5, 5}, {1, 0, 9, 0, 7, 0, 3, 1, 2}, {{9, 140}, {10, 140}},
       {{8, 140, false}}, {}, {}, {3}, join({times(4, "long"), {"SlideSide"}}), 2},
      {16, 0.7, 300, {1, 0, 1, 2, 6, 5, 3, 6, 1, 0}, {6, 0, 7, 1, 4, 1, 2, 3, 1}, {{6, 140}}, {},
       {{5, 0, false}, {8, 0, true}}, {{7, -70}}, {4},
       join({times(3, "Rotate" + f5), {"Rotate"}, times(3, "short" + f5), times(2, "long" + f5), {"SlideUp" + f5}}), 2},
      {17, 0.7, 300, {1, 1, 5, 5, 1, 1, 6, 1, 2, 4}, {7, 5, 1, 2, 0, 0, 30, 6, 2}, {{3, 150}, {4, 120}},
       {{10, 120, true}}, {{7, 0, false}}, {{4, 70}}, {},
       {"Rotate" + f5, "Rotate", "SlideUp" + f5, "short", "short" + f5}, 2},
      {19, 0.7, 290, {1, 9, 9, 3, 0, 9, 1, 2, 5, 5}, {2, 2, 2, 5, 4, 5, 6, 0, 1}, {{9, -130}, {10, 130}}, {}, {}, {},
       {8},
       {"long spin +100 friction 0 bounce 1", "long spin -100 friction 0 bounce 1", "long spin -30 friction 0 bounce 1",
        "Rotate" + f5, "Rotate", "SlideUp", "short" + f5},
       2},
      {20, 0.7, 280, {9, 1, 3, 5, 2, 1, 6, 0, 5, 1}, {4, 0, 6, 1, 1, 6, 3, 1, 1}, {{4, 120}, {9, 130}}, {},
       {{7, 0, false}}, {}, {}, join({{"long spin -30" + f5, "long" + f5}, times(2, "short"), {"Rotate", "SlideUp"}}), 3},
      {21, 0.7, 270, {1, 0, 3, 0, 6, 1, 1, 1, 5, 2}, {11, 1, 2, 0, 5, 0, 7, 0, 6}, {{9, -130}}, {}, {{5, 0, true}},
       {{6, 70}}, {10},
       join({{"SlideUp" + f5, "SlideUp" + f5 + " bounce 0.3", "SlideSide" + f5, "long"}, times(2, "short")}), 3},
      {22, 0.7, 260, {0, 5, 6, 2, 0, 5, 2, 3, 5, 5}, {1, 1, 8, 1, 2, 4, 6, 4, 1},
       {{2, 120}, {6, -110}, {9, 130}, {10, -130}}, {}, {{3, 0, false}}, {{5, -70}}, {4, 7},
       join({times(2, "short"), times(2, "short" + f5), times(2, "Rotate" + f5), {"icelog"}}), 2},
      {23, 0.7, 250, {1, 4, 4, 0, 5, 3, 1, 0, 5, 6}, {3, 3, 12, 0, 2, 9, 9, 0, 2}, {{5, -120}, {9, 120}},
       {{2, 80, true}, {3, 120, false}}, {{10, 0, false}}, {}, {},
       join({times(3, "short Left 120"), times(3, "short Right 120"), times(2, "Rotate" + f5), times(2, "short" + f5),
             {"SlideUp", "SlideUp friction 0.3"}}),
       3},
  };
  return lines;
}

// Prints with the stream's default six significant digits and no trailing zeros: 400.0 becomes
// "400" and 0.7 becomes "0.7". Numbers are compared as these texts, so a difference past the sixth
// digit goes unnoticed.
std::string number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

/// A log as its line names it: its word or its body, a mover's word and speed, a spinner's
/// rate, and any material but friction 0.2 and bounce 0.5.
std::string describe(const LogRecord& log) {
  // The three movement words win over the shape, so a long log that moves as "Rotate" is named
  // "Rotate" and not "long". The other movements keep the body's name and are added after it.
  const std::string& w = log.myMoveMent;
  std::string d = w == "Rotate" || w == "SlideSide" || w == "SlideUp" ? w
                  : log.shape == LogShapeKind::LongLog ? "long"
                  : log.shape == LogShapeKind::Picture ? "picture"
                  : log.shape == LogShapeKind::ShapeSet ? log.shapeSetName
                                                        : "short";
  if (w == "Left" || w == "Right" || w == "Up" || w == "Down") d += " " + w + " " + number(log.Velocity);
  // The plus is written by hand because the stream prints a sign only for negative numbers. A long
  // log turning at 70 with friction 0.5 becomes "long spin +70 friction 0.5".
  if (log.angularVelocity != 0) d += std::string(" spin ") + (log.angularVelocity > 0 ? "+" : "") + number(log.angularVelocity);
  // A shape-set log is named without its friction and bounce, so a change to them on the record
  // does not show up as a fault here.
  if (log.shape != LogShapeKind::ShapeSet) {
    if (log.friction != 0.2) d += " friction " + number(log.friction);
    if (log.bounce != 0.5) d += " bounce " + number(log.bounce);
  }
  return d;
}

/// The picture world 3 draws each use of log with; level 3 draws one of its "Rotate" logs
/// as a still one.
std::string expectedPicture(const LogRecord& log) {
  // The tests run in the same order of precedence as in describe(): a long "Rotate" log is
  // expected with the picture of its movement, not with that of long logs.
  if (log.shape == LogShapeKind::ShapeSet) return "IMAGES/icelog.png";
  if (log.myMoveMent == "Rotate") return "IMAGES/logc2.png";
  if (log.myMoveMent == "SlideSide" || log.myMoveMent == "SlideUp") return "IMAGES/logc3.png";
  if (log.shape == LogShapeKind::LongLog) return "IMAGES/loglongc.png";
  return "IMAGES/logc.png";
}

/// A log about a thousand points beside the rest of the level plays no part in it.
bool outOfPlay(const LevelLayout& L, const LogRecord& log) {
  // Only the right side is looked at. With the rightmost vossik or banana at x 300, a log at 1001
  // is out of play and one at 1000 is still in it.
  double maxX = L.banana.x;
  for (const auto& v : L.vossiks) maxX = std::max(maxX, v.x);
  return log.x > maxX + 700;
}

// Compares one layout with its line and returns a sentence for each difference, or nothing when
// they agree. The faults come in the order of the checks, and ABrokenLayoutIsNamedByLevelAndField
// reads the first of them, so moving a check can change what that test sees.
std::vector<std::string> lineFaults(const LevelLayout& L, const Line& line) {
  std::vector<std::string> f;
  const std::string at = "level " + std::to_string(line.level) + ": ";
  auto differs = [&](const std::string& field, const std::string& have, const std::string& want) {
    if (have != want) f.push_back(at + field + " is " + have + ", its line says " + want);
  };
  differs("LevelScale", number(L.LevelScale), number(line.scale));
  differs("SwingPeriod", number(L.SwingPeriod), number(line.swing));
  differs("nightMode", L.nightMode ? "true" : "false", "false");
  differs("HintImage", L.HintImage ? "set" : "none", "none");
  // The rest indexes ten vossiks and reads the first one, so a layout of another size has to stop
  // here with this one fault.
  if (L.vossiks.size() != 10) {
    f.push_back(at + std::to_string(L.vossiks.size()) + " vossiks, a level has ten");
    return f;
  }
  auto find = [](const std::vector<Motion>& list, int i) {
    return std::find_if(list.begin(), list.end(), [&](const Motion& m) { return m.vossik == i; });
  };
  for (int i = 1; i <= 10; ++i) {
    const auto& v = L.vossiks[i - 1];
    const std::string vf = "vossik " + std::to_string(i) + " ";
    differs(vf + "vossikType", std::to_string(v.vossikType), std::to_string(line.kinds[i - 1]));
    // Vossik 1 has no allowance in the line and must carry 0. For the others the index shifts by
    // two: vossik 2 reads allowances[0] and vossik 10 reads allowances[8].
    differs(vf + "myTimer", std::to_string(v.myTimer), std::to_string(i == 1 ? 0 : line.allowances[i - 2]));
    // A layout may leave the direction out; that counts as false, the same as writing it.
    const bool left = v.left.value_or(false);
    // The branches exclude each other: a spinner's rate is compared, then a drift's speed and
    // direction, and a vossik in neither list must have Velocity 0. That last branch catches a
    // rate left behind when a vossik's kind was changed.
    if (auto s = find(line.spins, i); s != line.spins.end()) differs(vf + "Velocity", number(v.Velocity), number(s->value));
    else if (auto d = find(line.drifts, i); d != line.drifts.end()) {
      differs(vf + "Velocity", number(v.Velocity), number(d->value));
      differs(vf + "left", left ? "true" : "false", d->left ? "true" : "false");
    } else if (v.Velocity != 0) {
      f.push_back(at + vf + "Velocity is set, but it neither spins nor drifts");
    }
    if (auto r = find(line.ratchets, i); r != line.ratchets.end())
      differs(vf + "left", left ? "true" : "false", r->left ? "true" : "false");
    if (v.vossikType == 2) {
      const bool first = std::count(line.slideLeftFirst.begin(), line.slideLeftFirst.end(), i) > 0;
      differs(vf + "left", left ? "true" : "false", first ? "true" : "false");
    }
    const auto snow = find(line.snowballs, i);
    // Checked for all ten vossiks, so a snowball the line does not list is a fault as well. The
    // offset is compared only where the line gives one.
    differs(vf + "SnowBall", v.SnowBall ? "true" : "false", snow != line.snowballs.end() ? "true" : "false");
    if (snow != line.snowballs.end()) differs(vf + "SnowBallX", number(v.SnowBallX), number(snow->value));
    // Start angles that are not multiples of 45 but are still allowed. A rotation of 230 leaves 5
    // and passes through this set, -90 leaves nothing and passes by the remainder, and 100 leaves
    // 10 and is reported.
    static const std::set<double> starts = {20, 145, 170, 185, 190, 230};
    if (std::fmod(v.rotation, 45) != 0 && !starts.count(v.rotation))
      f.push_back(at + vf + "rotation " + number(v.rotation) + " is no start angle of world 3");
  }
  const auto& v1 = L.vossiks[0];
  // The message states the rule that was broken: the first vossik's rotation and rotateTo must be
  // equal.
  if (v1.rotation != v1.rotateTo) f.push_back(at + "vossik 1 starts at its rotateTo");
  differs("vossik 1 rotateTo", number(v1.rotateTo),
          line.level == 11 || line.level == 21 ? "45" : line.level == 10 ? "315" : "0");

  std::vector<std::string> logs;
  int stillLooking = 0;
  for (const auto& log : L.logs) {
    logs.push_back(describe(log));
    // Level 3 may draw a "Rotate" log with the still picture. Such a log is counted here in place
    // of the picture check, and the count must come out as exactly 1 below.
    if (line.level == 3 && log.myMoveMent == "Rotate" && log.picture == "IMAGES/logc.png") ++stillLooking;
    else differs("log " + log.myName + " picture", log.picture, expectedPicture(log));
    if (log.myType != "Bounce") f.push_back(at + "log " + describe(log) + " is not a Bounce log");
    const bool moves = log.myMoveMent == "Left" || log.myMoveMent == "Right" || log.myMoveMent == "Up" ||
                       log.angularVelocity != 0;
    if (moves && !log.kinematic) f.push_back(at + "log " + describe(log) + " moves but is not kinematic");
  }
  // Sorting a copy of the line's logs and the layout's own makes their order irrelevant while
  // repeats still count: two "short" against three is a difference. On a mismatch the whole list
  // of the layout is printed, not the single log that differs.
  auto want = line.logs;
  std::sort(want.begin(), want.end());
  std::sort(logs.begin(), logs.end());
  if (want != logs) {
    std::string have;
    for (const auto& l : logs) have += " \"" + l + "\"";
    f.push_back(at + "logs are" + have);
  }
  if (line.level == 3) differs("\"Rotate\" logs drawn as still ones", std::to_string(stillLooking), "1");
  differs("balloons", std::to_string(L.balloons.size()), std::to_string(line.balloons));
  // Every line but those of levels 1 and 4 has scale 0.7, and such a level must take the small
  // form of all three shapes.
  if (line.scale != 1)
    for (const char* shape : {"BananaShape", "ShortLogShape", "LongLogShape"})
      if (!L.takesSmallForm(shape)) f.push_back(at + "a 0.7 level takes the 0.7 " + shape);
  return f;
}

// Checks where things stand, apart from the line: first the hops between vossiks, then the banana,
// the logs and the balloons. The limits are inclusive, so a vossik at x 1000 passes.
std::vector<std::string> boundFaults(const LevelLayout& L, int level) {
  std::vector<std::string> f;
  const std::string at = "level " + std::to_string(level) + ": ";
  auto outside = [&](const std::string& what, double x, double y, double x0, double x1, double y0, double y1) {
    if (x < x0 || x > x1 || y < y0 || y > y1)
      f.push_back(at + what + " at (" + number(x) + ", " + number(y) + ") is outside the world's bounds");
  };
  const auto& v = L.vossiks;
  // Returns no fault of its own, because lineFaults already reports a wrong number of vossiks. It
  // also protects v[0] and v[9] below.
  if (v.size() != 10) return f;
  if (v[0].x < 150 || v[0].x > 250 || (v[0].y != 280 && v[0].y != 300))
    f.push_back(at + "vossik 1 stands at x 150 to 250, y 280 or 300");
  for (std::size_t i = 0; i < v.size(); ++i) {
    outside("vossik " + std::to_string(i + 1), v[i].x, v[i].y, -650, 1000, -1300, 300);
    if (i > 0) {
      // The straight distance between neighbours in climbing order. A step of 90 across and 120 up
      // gives 150, within the 50 to 292 allowed.
      const double d = std::hypot(v[i].x - v[i - 1].x, v[i].y - v[i - 1].y);
      if (d < 50 || d > 292) f.push_back(at + "vossiks " + std::to_string(i) + " and " + std::to_string(i + 1) +
                                         " stand " + number(d) + " points apart");
    }
  }
  const auto& b = L.banana;
  outside("the banana", b.x, b.y, -600, 850, -1450, -600);
  // Points higher up have a smaller y, so both differences are positive when the banana is above.
  // With vossik 1 at y 300 and the banana at -900 the rise is 1200.
  const double rise = v[0].y - b.y, above = v[9].y - b.y;
  if (rise < 900 || rise > 1730) f.push_back(at + "the banana is " + number(rise) + " points above vossik 1");
  if (above < 50 || above > 200 || std::abs(b.x - v[9].x) > 210)
    f.push_back(at + "the banana sits 50 to 200 points above vossik 10 and at most 210 to its side");
  for (const auto& log : L.logs) {
    // The log set far aside would break the bounds on purpose, so it is left out before they are
    // applied.
    if (outOfPlay(L, log)) continue;
    outside("log " + log.myName, log.x, log.y, -500, 850, -1300, 250);
    static const std::set<double> angles = {0, 45, 90, 120, 135};
    if (!angles.count(log.rotation)) f.push_back(at + "log " + log.myName + " lies at " + number(log.rotation));
  }
  for (const auto& ball : L.balloons) outside("a balloon", ball.x, ball.y, -655, 850, -1150, 250);
  return f;
}

// Gives nothing when the shelf has no layout for the level, and drops the error text; the callers
// treat that as a level not laid out yet.
std::optional<LevelLayout> loadLevel(int level) {
  std::string error;
  return pv::levels::layoutsOf(3).layoutFor(level, error);
}

TEST(World3Layouts, EveryLevelLaidOutMatchesItsLineAndKeepsToTheBounds) {
  int laidOut = 0;
  for (const Line& line : world3Lines()) {
    const auto L = loadLevel(line.level);
    if (!L) continue;
    ++laidOut;
    for (const auto& fault : lineFaults(*L, line)) ADD_FAILURE() << fault;
    for (const auto& fault : boundFaults(*L, line.level)) ADD_FAILURE() << fault;
  }
  // Levels without a layout are passed over above, so without this the test would pass with
  // nothing loaded at all.
  EXPECT_GE(laidOut, 1) << "world 3 has no level laid out";
}

// Needs no layout: it adds up the table alone, so a slip in a row is found even while levels are
// still to be laid out.
TEST(World3Layouts, TheLinesThemselvesAddUpToTheWorldsFigures) {
  std::map<int, int> kinds;
  int logs = 0, balloons = 0, snowballs = 0;
  for (const Line& line : world3Lines()) {
    for (int k : line.kinds) ++kinds[k];
    logs += static_cast<int>(line.logs.size());
    balloons += line.balloons;
    snowballs += static_cast<int>(line.snowballs.size());
  }
  EXPECT_EQ(world3Lines().size(), 20u);
  // The counts add up to 200, ten vossiks for each of twenty levels. Comparing whole maps also
  // fails on a kind that is not listed here.
  EXPECT_EQ(kinds, (std::map<int, int>{{0, 33}, {1, 60}, {2, 19}, {3, 16}, {4, 14}, {5, 37}, {6, 16}, {9, 5}}));
  EXPECT_EQ(logs, 116);
  EXPECT_EQ(balloons, 37);
  EXPECT_EQ(snowballs, 12);
}

TEST(World3Layouts, OnceAllTwentyAreLaidOutTheWorldsFiguresHold) {
  std::map<int, int> kinds;
  int sameHeight = 0, outOfPlayLogs = 0, logs = 0, balloons = 0, snowballs = 0;
  for (const Line& line : world3Lines()) {
    const auto L = loadLevel(line.level);
    if (!L) GTEST_SKIP() << "level " << line.level << " is not laid out yet";
    // The comparison adds 1 for each hop whose two ends have equal y, out of nine hops a level and
    // 180 in the world.
    for (int i = 1; i < 10; ++i) sameHeight += L->vossiks[i].y == L->vossiks[i - 1].y;
    for (const auto& v : L->vossiks) ++kinds[v.vossikType], snowballs += v.SnowBall;
    for (const auto& log : L->logs) outOfPlayLogs += outOfPlay(*L, log);
    logs += static_cast<int>(L->logs.size());
    balloons += static_cast<int>(L->balloons.size());
  }
  EXPECT_EQ(kinds, (std::map<int, int>{{0, 33}, {1, 60}, {2, 19}, {3, 16}, {4, 14}, {5, 37}, {6, 16}, {9, 5}}))
      << "the 200 vossiks by kind";
  EXPECT_EQ(logs, 116);
  EXPECT_EQ(balloons, 37);
  EXPECT_EQ(snowballs, 12) << "snowball vossiks";
  EXPECT_EQ(sameHeight, 18) << "hops joining two vossiks at the same height";
  EXPECT_EQ(outOfPlayLogs, 1);
}

// Tests the checker itself: each case spoils one value of level 1, and the first fault has to name
// that field. It relies on the stored level 1 having no fault of its own, since an earlier one
// would come first.
TEST(World3Layouts, ABrokenLayoutIsNamedByLevelAndField) {
  const auto good = loadLevel(1);
  ASSERT_TRUE(good);
  const Line& line = world3Lines().front();
  struct Case {
    const char* name;
    void (*edit)(LevelLayout&);
    const char* field;
  } cases[] = {
      {"a kind", [](LevelLayout& L) { L.vossiks[3].vossikType = 5; }, "vossik 4 vossikType"},
      {"an allowance", [](LevelLayout& L) { L.vossiks[2].myTimer = 4; }, "vossik 3 myTimer"},
      {"a slide to the right", [](LevelLayout& L) { L.vossiks[4].left = false; }, "vossik 5 left"},
      {"a snowball vossik", [](LevelLayout& L) { L.vossiks[1].SnowBall = true; }, "vossik 2 SnowBall"},
      {"a balloon", [](LevelLayout& L) { L.balloons.emplace_back(); }, "balloons"},
      {"a log's bounce", [](LevelLayout& L) { L.logs.back().bounce = 1; }, "logs"},
      {"the period", [](LevelLayout& L) { L.SwingPeriod = 500; }, "SwingPeriod"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps the edits from piling up.
    LevelLayout broken = *good;
    c.edit(broken);
    const auto faults = lineFaults(broken, line);
    ASSERT_FALSE(faults.empty()) << c.name;
    EXPECT_NE(faults.front().find(c.field), std::string::npos) << c.name << ": " << faults.front();
  }
}

}  // namespace
