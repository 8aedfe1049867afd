// World 1's twenty level layouts against their lines: the per-level values, the vossiks'
// kinds and allowances, every log, the balloons and hint pictures, and the bounds every
// level keeps to.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "levels/layout_shelf.h"
#include "levels/level_folders.h"
#include "levels/level_layout.h"

namespace {

using pv::levels::LevelLayout;
using pv::levels::LogRecord;
using pv::levels::LogShapeKind;

// A drift names a vossik by its 1-based number, so `lineFaults` matches it against `i + 1`. A
// vossik without a `Drift` entry must have a Velocity of 0.
struct Drift {
  int vossik;
  double speed;
  // Compared with the vossik's `left`, which must hold a value here: an unset `left` is reported
  // as "unset" and matches neither true nor false.
  bool startsLeft;
};

/// One level's line: what its layout must hold.
struct Line {
  // World 1's numbers run from 1 to 23 without 6, 12 and 18, so this is a level number and never
  // an index into the table.
  int level;
  // Either 1 or 0.7 in this table. Any value other than 1 also switches on the small-form checks
  // at the end of `lineFaults`.
  double scale;
  double swing;
  bool night;
  // y grows downward, so a more negative value is a higher banana. The CeilingBar height and the
  // out-of-play test both derive from the layout's own banana.y.
  double bananaY;
  // Indexed from 0, so `kinds[3]` belongs to vossik 4.
  std::array<int, 10> kinds;
  std::array<int, 9> allowances;  // vossiks 2 to 10
  /// Every log in play, as `describe` names it.
  std::vector<std::string> logs;
  // Written in the same words as `logs`, but matched only against the logs that `outOfPlay` picks
  // out, so a log that strays out of play is missing from one list and extra in the other.
  std::vector<std::string> logsOutOfPlay;
  // Only the count is compared with the layout. Balloon positions are held to a range by
  // `boundFaults`.
  int balloons;
  std::string hint;  // "" for none
  std::vector<Drift> drifts;
};

// Repeats one description, since the log lists are compared as multisets and each copy counts.
std::vector<std::string> times(int n, const std::string& s) { return std::vector<std::string>(n, s); }
// Flattens several lists into one, so that a table row can mix `times(...)` with single
// descriptions.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The expected values are written out here instead of being read from the layouts, which is what
// lets a changed layout show up as a difference. The log strings must follow the exact wording and
// word order of `describe`, because they are compared as whole strings.
const std::vector<Line>& world1Lines() {
  // Built on the first call and kept for the whole run, so the references that `lineOf` hands out
  // stay valid.
  static const std::vector<Line> lines = {
      {1, 1, 500, false, -1300, {1, 1, 1, 1, 1, 9, 1, 1, 1, 1}, {1, 1, 0, 0, 0, 0, 2, 1, 0},
       times(3, "picture"), {}, 0, "", {}},
      {2, 0.7, 400, false, -450, {1, 1, 2, 9, 1, 1, 1, 1, 1, 1}, {1, 0, 3, 0, 0, 0, 0, 0, 0},
       {"short Up 50", "short", "short"}, {}, 0, "", {}},
      {3, 0.7, 400, true, -900, {1, 1, 3, 1, 1, 1, 1, 1, 1, 3}, {0, 0, 3, 0, 0, 0, 0, 0, 0},
       times(5, "short"), {}, 0, "", {}},
      {4, 1, 400, false, -1220, {1, 2, 0, 1, 1, 0, 0, 1, 0, 0}, {1, 0, 0, 2, 0, 0, 0, 0, 0},
       {"Rotate", "picture", "short", "short", "short"}, {}, 0, "IMAGES/example1.png", {}},
      {5, 0.7, 350, true, -850, {1, 1, 0, 10, 1, 2, 0, 3, 3, 3}, {1, 5, 0, 0, 3, 0, 0, 0, 0},
       join({times(3, "short Left 50"), times(3, "short Right 50"), {"short spin +50 bounce 1", "Rotate friction 0.5"}}),
       {}, 1, "", {}},
      {7, 1, 350, false, -1150, {1, 1, 2, 0, 1, 3, 0, 2, 0, 1}, {2, 3, 1, 0, 4, 0, 0, 0, 0},
       {"SlideSide bounce 1", "SlideSide", "Rotate", "short Left 100", "short"}, {}, 0, "IMAGES/example2.png", {}},
      {8, 0.7, 400, false, -650, {1, 1, 0, 0, 1, 2, 0, 3, 0, 2}, {1, 2, 0, 0, 0, 1, 4, 3, 2},
       {"long friction 0.3", "short friction 0.3 bounce 1", "Rotate", "short", "short", "short"}, {}, 0, "", {}},
      {9, 0.7, 350, true, -750, {1, 2, 0, 0, 1, 1, 0, 3, 1, 3}, {1, 0, 6, 0, 0, 0, 0, 0, 0},
       {"logs9", "short Up 70", "short", "short", "short"}, {}, 1, "IMAGES/example3.png", {}},
      {10, 0.7, 350, false, -945, {1, 3, 0, 1, 1, 9, 0, 3, 2, 2}, {1, 1, 0, 12, 2, 2, 0, 1, 0},
       {"logs10", "Rotate", "SlideSide", "short Up 90", "short", "short", "short"}, {}, 1, "", {}},
      {11, 0.7, 320, true, -950, {1, 1, 0, 3, 1, 2, 2, 1, 0, 0}, {1, 0, 2, 2, 0, 1, 10, 3, 0},
       {"Rotate", "short friction 0.5", "short friction 0.5", "short", "short"}, {"Rotate", "SlideSide"}, 1, "", {}},
      {13, 0.7, 320, false, -800, {1, 0, 3, 3, 1, 2, 0, 0, 0, 0}, {1, 0, 1, 3, 2, 0, 0, 0, 0},
       {"Rotate", "short", "short"}, {}, 0, "", {}},
      {14, 1, 300, true, -1400, {9, 4, 4, 4, 4, 4, 0, 0, 0, 2}, {2, 1, 1, 1, 0, 2, 0, 0, 0},
       {"Rotate", "short"}, {}, 0, "", {{2, 120, false}, {3, 120, true}, {4, 120, false}, {5, 120, true}, {6, 120, false}}},
      {15, 0.7, 300, false, -900, {1, 1, 2, 4, 3, 0, 3, 0, 9, 4}, {1, 11, 0, 0, 2, 0, 2, 0, 0},
       {"logcross spin +50", "short", "short", "short"}, {}, 2, "", {{4, 100, true}, {10, 100, true}}},
      {16, 0.7, 300, false, -750, {1, 1, 0, 2, 3, 0, 3, 0, 0, 0}, {5, 4, 0, 0, 0, 3, 0, 0, 0},
       {"long spin -50 friction 0.3", "Rotate friction 0.3", "Rotate"}, {}, 2, "", {}},
      {17, 0.7, 300, true, -1300, {1, 1, 4, 4, 1, 0, 2, 4, 4, 0}, {12, 2, 2, 0, 0, 7, 0, 0, 1},
       {"logcross spin -50", "logcross spin +50", "logcross spin +50", "long", "short", "Rotate", "SlideSide"}, {}, 2,
       "", {{3, 70, false}, {4, 70, true}, {8, 70, false}, {9, 70, true}}},
      {19, 0.7, 300, false, -1000, {9, 1, 1, 3, 0, 0, 2, 4, 4, 4}, {19, 3, 0, 0, 12, 0, 4, 0, 0},
       {"logs19 Right 90", "logcross spin -50", "long at 70", "Rotate", "short"}, {"Rotate"}, 2, "",
       {{8, 70, true}, {9, 70, false}, {10, 70, true}}},
      {20, 0.7, 300, false, -1150, {0, 1, 2, 2, 3, 0, 3, 0, 0, 0}, {1, 15, 2, 1, 0, 8, 4, 0, 0},
       {"logs10", "short spin +50 friction 0.5", "short spin -50 friction 0.5", "short Left 100 friction 0.5", "Rotate",
        "Rotate", "long", "short", "short", "short"},
       {}, 3, "", {}},
      {21, 0.7, 260, true, -1000, {1, 1, 4, 2, 2, 0, 3, 1, 2, 4}, {2, 11, 4, 16, 6, 0, 0, 8, 0},
       join({{"Rotate friction 0.3 bounce 0.6", "Rotate bounce 0.7"}, times(4, "Rotate"), times(2, "short")}), {}, 3, "",
       {{3, 70, false}, {10, 90, true}}},
      {22, 0.7, 250, false, -900, {1, 1, 1, 2, 1, 0, 3, 1, 1, 0}, {1, 2, 10, 5, 7, 0, 1, 4, 0},
       {"logcross spin -50", "short Right 80", "Rotate friction 0.4 bounce 0.7", "Rotate", "SlideUp", "SlideUp", "long",
        "short"},
       {}, 4, "", {}},
      {23, 0.7, 250, false, -570, {0, 2, 3, 2, 0, 1, 3, 0, 1, 0}, {1, 7, 3, 4, 10, 5, 5, 5, 2},
       join({{"short Left 80", "short Right 80", "short Left 80", "short Up 80", "short Down 80", "short Up 80",
              "Rotate friction 0.5", "Rotate", "Rotate", "SlideSide", "SlideUp", "long", "long drawn 15x175"},
             times(4, "short")}),
       {"Rotate"}, 4, "", {}},
  };
  return lines;
}

// Default stream formatting gives six significant digits and no trailing zeros: 1.0 becomes "1"
// and 0.7 becomes "0.7". Values are compared as this text, so differences beyond the sixth digit
// do not count.
std::string number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

/// A log in the words of the level lines: its use or body, its motion and any material
/// that differs from the usual one.
std::string describe(const LogRecord& log) {
  std::string d;
  // Rotate, SlideSide and SlideUp replace the body name, so a short and a long log with the same
  // one of these words read alike. The direction words Left, Right, Up and Down are added after
  // the body instead.
  const std::string& w = log.myMoveMent;
  if (w == "Rotate" || w == "SlideSide" || w == "SlideUp") {
    d = w;
  } else {
    switch (log.shape) {
      case LogShapeKind::ShortLog: d = "short"; break;
      case LogShapeKind::LongLog: d = "long"; break;
      case LogShapeKind::Picture: d = "picture"; break;
      case LogShapeKind::ShapeSet: d = log.shapeSetName; break;
    }
  }
  // A long log normally has its own picture. One drawn with the short log's picture gets its size
  // added, as in "long drawn 15x175" in level 23.
  if (log.shape == LogShapeKind::LongLog && log.picture == "IMAGES/log.png")
    d += " drawn " + number(log.width) + "x" + number(log.height);
  // The speed belongs to the four direction words only. A log named "short Left 50" has the word
  // Left and a Velocity of 50; a Velocity on any other log is not mentioned and so not compared.
  if (w == "Left" || w == "Right" || w == "Up" || w == "Down") d += " " + w + " " + number(log.Velocity);
  // The plus sign is added by hand because streams print only the minus, so +50 and -50 both show
  // their direction of turn.
  if (log.angularVelocity != 0) d += std::string(" spin ") + (log.angularVelocity > 0 ? "+" : "") + number(log.angularVelocity);
  // The four common angles stay out of the description, so a log may change between them without a
  // mismatch here. An angle such as 70 shows up as "long at 70".
  if (log.rotation != 0 && log.rotation != 45 && log.rotation != 90 && log.rotation != 135) d += " at " + number(log.rotation);
  // Friction and bounce are named only when they differ from 0.2 and 0.5, and not at all for a
  // shape-set log, whose values are therefore not compared.
  if (log.shape != LogShapeKind::ShapeSet) {
    if (log.friction != 0.2) d += " friction " + number(log.friction);
    if (log.bounce != 0.5) d += " bounce " + number(log.bounce);
  }
  return d;
}

/// The picture each kind of log is drawn with.
std::string expectedPicture(const LogRecord& log) {
  // The movement word decides before the shape does, so a rotating long log is expected to use the
  // rotating picture and not the long one.
  if (log.myMoveMent == "Rotate") return "IMAGES/log2.png";
  if (log.myMoveMent == "SlideSide" || log.myMoveMent == "SlideUp") return "IMAGES/log3.png";
  if (log.shape == LogShapeKind::ShapeSet) {
    static const std::map<std::string, std::string> pictures = {{"logs9", "IMAGES/level9logs.png"},
                                                                {"logs10", "IMAGES/level10logs.png"},
                                                                {"logcross", "IMAGES/logcross.png"},
                                                                {"logs19", "IMAGES/level19log.png"}};
    const auto it = pictures.find(log.shapeSetName);
    // An unknown set name gives "?", which matches no picture path, so a new shape set is reported
    // until it is added to the map.
    return it == pictures.end() ? "?" : it->second;
  }
  // A long log may carry either of two pictures. If it carries the short log's picture, that one
  // is expected here, and the "drawn" part of `describe` is what holds it to its line.
  if (log.shape == LogShapeKind::LongLog && log.picture != "IMAGES/log.png") return "IMAGES/loglong.png";
  return "IMAGES/log.png";
}

// The CeilingBar is taken to sit 400 points above the banana; subtracting moves up because y grows
// downward.
double ceilingOf(const LevelLayout& L) { return L.banana.y - 400; }

/// A log far outside the play area: 250 points or more above the CeilingBar, or thousands
/// of points to one side of every vossik.
bool outOfPlay(const LevelLayout& L, const LogRecord& log) {
  // The sideways range starts from the banana and widens to take in every vossik, so the 3000
  // points are measured from the outermost of them. Upward, level 11 with its banana at -950 has
  // its ceiling at -1350, and a log at y -1600 or above is out of play.
  double minX = L.banana.x, maxX = L.banana.x;
  for (const auto& v : L.vossiks) minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
  return log.y <= ceilingOf(L) - 250 || log.x < minX - 3000 || log.x > maxX + 3000;
}

// Compares two lists as multisets and returns an empty string when they match. Both are taken by
// value because they are sorted here, and `set_difference` needs sorted input.
std::string diffList(std::vector<std::string> want, std::vector<std::string> have) {
  std::sort(want.begin(), want.end());
  std::sort(have.begin(), have.end());
  std::vector<std::string> missing, extra;
  // Duplicates are counted: five "short" wanted and four present gives one missing "short".
  std::set_difference(want.begin(), want.end(), have.begin(), have.end(), std::back_inserter(missing));
  std::set_difference(have.begin(), have.end(), want.begin(), want.end(), std::back_inserter(extra));
  std::string out;
  for (const auto& m : missing) out += " missing \"" + m + "\";";
  for (const auto& e : extra) out += " not in its line \"" + e + "\";";
  return out;
}

/// Every way a layout differs from its line, one message each, naming level and field.
std::vector<std::string> lineFaults(const LevelLayout& L, const Line& line) {
  std::vector<std::string> f;
  const std::string at = "level " + std::to_string(line.level) + ": ";
  // Takes both values as text, so numbers, flags and names share one message form, such as "level
  // 5: vossik 4 vossikType is 9, its line says 10". The breakage tests search for these field
  // names, so renaming one here means changing it there.
  auto differs = [&](const std::string& field, const std::string& have, const std::string& want) {
    if (have != want) f.push_back(at + field + " is " + have + ", its line says " + want);
  };
  differs("LevelScale", number(L.LevelScale), number(line.scale));
  differs("SwingPeriod", number(L.SwingPeriod), number(line.swing));
  differs("nightMode", L.nightMode ? "true" : "false", line.night ? "true" : "false");
  differs("banana.y", number(L.banana.y), number(line.bananaY));
  // Returns early because the loop below, and the check of vossik 1, index the vossiks directly.
  // `allFaults` stops on the same condition.
  if (L.vossiks.size() != 10) {
    f.push_back(at + "vossiks: " + std::to_string(L.vossiks.size()) + " records, a level has ten");
    return f;
  }
  for (int i = 0; i < 10; ++i) {
    const auto& v = L.vossiks[i];
    const std::string vf = "vossik " + std::to_string(i + 1) + " ";
    differs(vf + "vossikType", std::to_string(v.vossikType), std::to_string(line.kinds[i]));
    // Vossik 1 has no allowance in the table, so the index is one lower: vossik 3 is compared with
    // `allowances[1]`, which is 5 in level 5.
    if (i > 0) differs(vf + "myTimer", std::to_string(v.myTimer), std::to_string(line.allowances[i - 1]));
    const auto drift = std::find_if(line.drifts.begin(), line.drifts.end(), [&](const Drift& d) { return d.vossik == i + 1; });
    if (drift != line.drifts.end()) {
      differs(vf + "Velocity", number(v.Velocity), number(drift->speed));
      // `left` is optional, and "unset" keeps a missing value apart from false.
      differs(vf + "left", v.left ? (*v.left ? "true" : "false") : "unset", drift->startsLeft ? "true" : "false");
      differs(vf + "myMoveMentInt", std::to_string(v.myMoveMentInt), "0");
    } else if (v.Velocity != 0) {
      f.push_back(at + vf + "Velocity is set, but it does not drift");
    }
  }
  if (line.level == 1)
    differs("vossik 1 rotation", number(L.vossiks[0].rotation), number(L.vossiks[0].rotateTo));
  if (L.vossiks[0].rotation != L.vossiks[0].rotateTo)
    f.push_back(at + "vossik 1 rotation: vossik 1 starts at its rotateTo");

  std::vector<std::string> inPlay, out;
  // Each log is described once for its list, in play or out of it. The picture, type and motion
  // checks below apply to both groups.
  for (const auto& log : L.logs) {
    (outOfPlay(L, log) ? out : inPlay).push_back(describe(log));
    const std::string lf = "log \"" + describe(log) + "\" ";
    differs(lf + "picture", log.picture, expectedPicture(log));
    differs(lf + "myType", log.myType, "Bounce");
    // Only the direction words and a spin count as moving here. Rotate, SlideSide and SlideUp logs
    // are not required to be kinematic by this check.
    const bool moves = log.myMoveMent == "Left" || log.myMoveMent == "Right" || log.myMoveMent == "Up" ||
                       log.myMoveMent == "Down" || log.angularVelocity != 0;
    if (moves && !log.kinematic) f.push_back(at + lf + "bodyType: movers and spinners are kinematic");
    if (moves && log.myMoveMentInt != 0) f.push_back(at + lf + "myMoveMentInt starts at 0");
    // Either direction of turn is accepted here; the sign is held by the "spin +50" or "spin -50"
    // in the line.
    if (log.angularVelocity != 0 && std::abs(log.angularVelocity) != 50)
      f.push_back(at + lf + "angularVelocity: spinners turn at 50 degrees per second");
  }
  if (const std::string d = diffList(line.logs, inPlay); !d.empty()) f.push_back(at + "logs:" + d);
  if (const std::string d = diffList(line.logsOutOfPlay, out); !d.empty()) f.push_back(at + "logs out of play:" + d);

  differs("balloons", std::to_string(L.balloons.size()), std::to_string(line.balloons));
  // A missing hint picture and an empty string in the line both become "none", so they compare
  // equal.
  differs("HintImage", L.HintImage ? L.HintImage->picture : "none", line.hint.empty() ? "none" : line.hint);

  // A layout must name the shape set if at least one log takes its body from it, and must leave
  // the name empty otherwise.
  bool setLogs = false;
  for (const auto& log : L.logs) setLogs = setLogs || log.shape == LogShapeKind::ShapeSet;
  differs("ShapeSet", L.ShapeSet, setLogs ? "game1physics" : "");
  // In 0.7 levels the long log is checked at full size below level 16 and at 0.7 from there on,
  // unlike the banana and the short log, which are small in all of them. Levels at scale 1 skip
  // these checks.
  const bool smallLong = line.level >= 16;
  if (line.scale != 1) {
    if (!L.takesSmallForm("BananaShape") || !L.takesSmallForm("ShortLogShape"))
      f.push_back(at + "smallForms: a 0.7 level takes the 0.7 banana and short log");
    differs("smallForms LongLogShape", L.takesSmallForm("LongLogShape") ? "0.7" : "full size",
            smallLong ? "0.7" : "full size");
  }
  return f;
}

/// The special arrangements some lines name.
std::vector<std::string> arrangementFaults(const LevelLayout& L, int level) {
  std::vector<std::string> f;
  const std::string at = "level " + std::to_string(level) + ": ";
  // Picks the logs with either word at exactly the given rotation, leaving out spinners. The
  // pointers refer into `L.logs` and are used only while the layout is unchanged.
  auto movers = [&](const std::string& a, const std::string& b, double rotation) {
    std::vector<const LogRecord*> out;
    for (const auto& log : L.logs)
      if ((log.myMoveMent == a || log.myMoveMent == b) && log.rotation == rotation && log.angularVelocity == 0)
        out.push_back(&log);
    return out;
  };
  // a stack of horizontal movers between two vossiks' heights, evenly spaced, by turns
  auto stack = [&](int after, std::size_t count, double gap) {
    auto s = movers("Left", "Right", 90);
    std::sort(s.begin(), s.end(), [](auto* a, auto* b) { return a->y < b->y; });
    // The count comes first because `front` and `back` below need a list that is not empty; both
    // callers ask for at least three movers.
    if (s.size() != count) {
      f.push_back(at + "stack: " + std::to_string(s.size()) + " horizontal movers, the line has " + std::to_string(count));
      return;
    }
    // `after` is a 1-based number, so `after - 1` is that vossik and `after` is the next one. min
    // and max allow the hop to go either up or down.
    const double lo = std::min(L.vossiks[after - 1].y, L.vossiks[after].y);
    const double hi = std::max(L.vossiks[after - 1].y, L.vossiks[after].y);
    // Only the middle of the stack has to lie between the two heights. Six movers 20 apart span
    // 100 points, so the outer ones may reach past the vossiks.
    const double middle = (s.front()->y + s.back()->y) / 2;
    if (middle < lo || middle > hi)
      f.push_back(at + "stack: not between vossiks " + std::to_string(after) + " and " + std::to_string(after + 1));
    for (std::size_t i = 0; i < s.size(); ++i) {
      // Half a point of slack is allowed in the spacing, but the x values must be identical.
      // Sorting by y has made the neighbours in the list neighbours on the screen.
      if (i > 0 && (std::abs(s[i]->y - s[i - 1]->y - gap) > 0.5 || s[i]->x != s[0]->x))
        f.push_back(at + "stack: movers are not " + number(gap) + " points apart in one column");
      // Only neighbours are compared, so the stack may begin with either Left or Right.
      if (i > 0 && s[i]->myMoveMent == s[i - 1]->myMoveMent) f.push_back(at + "stack: movers do not take turns");
    }
  };
  if (level == 5) stack(2, 6, 20);
  if (level == 23) {
    stack(2, 3, 40);
    auto row = movers("Up", "Down", 0);
    // Sorted from left to right, so the words below are matched by position on the screen and not
    // by order in the layout.
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
    if (row.size() != 3) {
      f.push_back(at + "row: " + std::to_string(row.size()) + " upright movers, the line has 3");
    } else {
      const char* words[] = {"Up", "Down", "Up"};
      for (int i = 0; i < 3; ++i) {
        if (row[i]->myMoveMent != words[i]) f.push_back(at + "row: the movers go Up, Down, Up");
        if (i > 0 && (std::abs(row[i]->x - row[i - 1]->x - 30) > 0.5 || row[i]->y != row[0]->y))
          f.push_back(at + "row: movers are not 30 points apart in one row");
      }
      // between: along the hop from vossik 9 to 10, and no further than 40 points off it, so that
      // the row stands in the way whether the hop climbs or runs level
      const auto &from = L.vossiks[8], &to = L.vossiks[9];
      // Projects the middle mover onto the hop: `along` is its share of the way and `off` its
      // distance to the side. For a hop from (0, 0) to (100, 0) and a mover at (50, 30), `along`
      // is 5000 / 10000 = 0.5 and `off` is 3000 / 100 = 30, so the row passes.
      const double hx = to.x - from.x, hy = to.y - from.y, length = std::hypot(hx, hy);
      const double along = ((row[1]->x - from.x) * hx + (row[1]->y - from.y) * hy) / (length * length);
      const double off = std::abs((row[1]->x - from.x) * hy - (row[1]->y - from.y) * hx) / length;
      if (along <= 0 || along >= 1 || off > 40) f.push_back(at + "row: not between vossiks 9 and 10");
    }
    // the banana between two slanted short logs
    int left = 0, right = 0;
    for (const auto& log : L.logs)
      if (log.shape == LogShapeKind::ShortLog && (log.rotation == 45 || log.rotation == 135) && log.myMoveMent.empty() &&
          std::abs(log.y - L.banana.y) < 40 && std::abs(log.x - L.banana.x) < 70)
        (log.x < L.banana.x ? left : right) += 1;
    if (left != 1 || right != 1) f.push_back(at + "banana: not between two slanted short logs");
  }
  if (level == 10 || level == 20) {
    // One logs10 piece is enough if it lies within 60 points to the side of the banana and from 0
    // to 80 points above it.
    bool over = false;
    for (const auto& log : L.logs)
      over = over || (log.shapeSetName == "logs10" && std::abs(log.x - L.banana.x) <= 60 && log.y <= L.banana.y &&
                      log.y >= L.banana.y - 80);
    if (!over) f.push_back(at + "logs10: the structure does not stand over the banana");
  }
  if (level == 10)
    for (int i : {9, 10})
      if (L.vossiks[i - 1].left) f.push_back(at + "vossik " + std::to_string(i) + " left: the line leaves it unset");
  // the levels that lead left
  const std::map<int, double> leads = {{16, -800}, {22, -350}, {23, -150}};
  if (const auto it = leads.find(level); it != leads.end()) {
    double minX = L.banana.x;
    for (const auto& v : L.vossiks) minX = std::min(minX, v.x);
    for (const auto& b : L.balloons) minX = std::min(minX, b.x);
    // it climbs to the left, most of the way to its leftmost point
    if (minX > it->second + 250 || L.banana.x > L.vossiks[0].x - 300)
      f.push_back(at + "the level does not lead left toward x " + number(it->second));
  }
  return f;
}

/// The bounds that every level of world 1 keeps to.
std::vector<std::string> boundFaults(const LevelLayout& L, int level) {
  std::vector<std::string> f;
  const std::string at = "level " + std::to_string(level) + ": ";
  // Both ends of the range are allowed.
  auto within = [&](const std::string& what, double v, double lo, double hi) {
    if (v < lo || v > hi) f.push_back(at + what + " " + number(v) + " is outside " + number(lo) + " to " + number(hi));
  };
  // The comparison is exact; negative multiples pass too, since fmod then gives -0, which equals
  // 0.
  auto multipleOf45 = [](double a) { return std::fmod(a, 45.0) == 0; };
  within("vossik 1 x", L.vossiks[0].x, 70, 250);
  within("vossik 1 y", L.vossiks[0].y, 270, 300);
  for (int i = 0; i < 10; ++i) {
    const auto& v = L.vossiks[i];
    const std::string vf = "vossik " + std::to_string(i + 1);
    within(vf + " x", v.x, -650, 410);
    within(vf + " y", v.y, -1200, 300);
    if (!multipleOf45(v.rotation)) f.push_back(at + vf + " rotation " + number(v.rotation) + " is not a multiple of 45");
    // 180 and 225 are left out. Values are compared as they stand, so 360 is not accepted in place
    // of 0.
    static const double aims[] = {0, 45, 90, 135, 270, 315};
    if (std::find(std::begin(aims), std::end(aims), v.rotateTo) == std::end(aims))
      f.push_back(at + vf + " rotateTo " + number(v.rotateTo) + " is not one of world 1's aims");
    if (i > 0) {
      const auto& p = L.vossiks[i - 1];
      // Straight-line distance between neighbours in play order, which keeps each hop between 50
      // and 292 points long.
      within(vf + " distance from the vossik before", std::hypot(v.x - p.x, v.y - p.y), 50, 292);
    }
  }
  const auto& last = L.vossiks[9];
  within("banana x", L.banana.x, -800, 400);
  within("banana y", L.banana.y, -1400, -450);
  // The difference is positive when the banana is higher. With the banana at -850, vossik 10 must
  // have a y from -850 to -650.
  within("banana height over vossik 10", last.y - L.banana.y, 0, 200);
  within("banana distance to the side of vossik 10", std::abs(L.banana.x - last.x), 0, 150);
  for (std::size_t i = 0; i < L.logs.size(); ++i) {
    const auto& log = L.logs[i];
    const std::string lf = "logs[" + std::to_string(i) + "]";
    if (log.rotation != 0 && log.rotation != 45 && log.rotation != 90 && log.rotation != 135 && log.rotation != 70)
      f.push_back(at + lf + " rotation " + number(log.rotation) + " is not 0, 45, 90, 135 or 70");
    // Logs out of play are far off by design, so they skip the position limits, but the angle
    // check above still applies to them.
    if (outOfPlay(L, log)) continue;
    within(lf + " x", log.x, -540, 380);
    within(lf + " y", log.y, -1150, 290);
  }
  for (std::size_t i = 0; i < L.balloons.size(); ++i) {
    within("balloons[" + std::to_string(i) + "] x", L.balloons[i].x, -800, 300);
    within("balloons[" + std::to_string(i) + "] y", L.balloons[i].y, -1050, 230);
  }
  return f;
}

// Collects the faults of all three checks, so one run shows everything wrong with a level. An
// empty result means that the layout passes.
std::vector<std::string> allFaults(const LevelLayout& L, const Line& line) {
  auto f = lineFaults(L, line);
  // The two checks that follow index ten vossiks; the wrong count is already among the faults at
  // this point.
  if (L.vossiks.size() != 10) return f;
  for (auto& g : arrangementFaults(L, line.level)) f.push_back(g);
  for (auto& g : boundFaults(L, line.level)) f.push_back(g);
  return f;
}

LevelLayout loadLevel(int level) {
  std::string error;
  const auto layout = pv::levels::layoutsOf(1).layoutFor(level, error);
  // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void.
  // After a failure a default layout is returned and the test goes on.
  EXPECT_TRUE(layout) << error;
  return layout.value_or(LevelLayout{});
}

const Line& lineOf(int level) {
  for (const auto& l : world1Lines())
    if (l.level == level) return l;
  // A level without a line is a mistake in the test itself, so it throws, which gtest reports as a
  // failure.
  throw std::runtime_error("no line for level " + std::to_string(level));
}

// Both texts must occur in the same message, so a field reported for another level does not count.
bool mentions(const std::vector<std::string>& faults, const std::string& a, const std::string& b) {
  return std::any_of(faults.begin(), faults.end(),
                     [&](const std::string& s) { return s.find(a) != std::string::npos && s.find(b) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const auto& s : faults) out += "\n  " + s;
  return out;
}

TEST(World1Layouts, EveryLevelMatchesItsLineAndKeepsToTheBounds) {
  // The loop is driven by the table, so a deleted row would leave its level unchecked without this
  // count.
  ASSERT_EQ(world1Lines().size(), 20u);
  pv::levels::layoutsOf(1).clearPlaced();
  for (const Line& line : world1Lines()) {
    const LevelLayout L = loadLevel(line.level);
    const auto faults = allFaults(L, line);
    EXPECT_TRUE(faults.empty()) << joined(faults);
  }
}

TEST(World1Layouts, OverTheWorldThreeInFourStartAnglesFaceTheVossikBefore) {
  // a catching vossik's mouth points back along the hop into it, or straight up or down
  int facing = 0, catching = 0;
  for (const Line& line : world1Lines()) {
    const LevelLayout L = loadLevel(line.level);
    for (int i = 1; i < 10; ++i) {
      const auto& v = L.vossiks[i];
      const auto& p = L.vossiks[i - 1];
      // The direction to the previous vossik in degrees, with 0 up and turning clockwise: y is
      // negated because it grows downward. A vossik straight below gives atan2(0, -100), which is
      // 180, and one to the right gives 90.
      const double toward = std::fmod(std::atan2(p.x - v.x, -(p.y - v.y)) * 180 / 3.14159265358979 + 360, 360);
      // The smallest angle between the two directions, across the wrap at 360. Rotation 350
      // against 10 gives 880, then 160 after fmod, then -20, so `off` is 20 and not 340.
      double off = std::fabs(std::fmod(v.rotation - toward + 540, 360) - 180);
      ++catching;
      if (off <= 45 || v.rotation == 0 || v.rotation == 180) ++facing;
    }
  }
  // Twenty levels with nine catching vossiks each, as vossik 1 has no hop into it; 135 is three
  // quarters of that.
  EXPECT_EQ(catching, 180);
  EXPECT_GE(facing, 135) << "of 180 catching vossiks";
}

TEST(World1Layouts, ABrokenLayoutIsNamedByLevelAndField) {
  const Line& five = lineOf(5);
  const LevelLayout good = loadLevel(5);
  // The untouched layout must have no faults, so that those found below come from the edit.
  ASSERT_TRUE(allFaults(good, five).empty());

  struct Breakage {
    const char* what;
    void (*edit)(LevelLayout&);
    const char* field;
  };
  const Breakage cases[] = {
      {"a kind", [](LevelLayout& L) { L.vossiks[3].vossikType = 9; }, "vossik 4 vossikType"},
      {"an allowance", [](LevelLayout& L) { L.vossiks[2].myTimer = 4; }, "vossik 3 myTimer"},
      {"a missing balloon", [](LevelLayout& L) { L.balloons.clear(); }, "balloons"},
      {"a log's word", [](LevelLayout& L) {
         // Changes the description as well as the picture expected, so the log list reports
         // "Rotate friction 0.5" as missing.
         for (auto& log : L.logs)
           if (log.myMoveMent == "Rotate") log.myMoveMent = "SlideSide";
       }, "logs"},
      {"a log's bounce", [](LevelLayout& L) { L.logs.back().bounce = 1; }, "logs"},
      {"the night", [](LevelLayout& L) { L.nightMode = false; }, "nightMode"},
      {"a vossik out of bounds", [](LevelLayout& L) { L.vossiks[6].x = 900; }, "vossik 7 x"},
      {"the banana's height", [](LevelLayout& L) { L.banana.y -= 10; }, "banana.y"},
  };
  for (const auto& c : cases) {
    // Each case edits a fresh copy, so breakages do not add up from one case to the next.
    LevelLayout broken = good;
    c.edit(broken);
    const auto faults = allFaults(broken, five);
    EXPECT_TRUE(mentions(faults, "level 5", c.field)) << c.what << ":" << joined(faults);
  }
}

TEST(World1Layouts, DriftSpeedsAndStartDirectionsAreChecked) {
  const Line& fourteen = lineOf(14);
  LevelLayout L = loadLevel(14);
  ASSERT_TRUE(allFaults(L, fourteen).empty());
  // Index 2 is vossik 3, which the line has starting to the left; index 4 is vossik 5, whose speed
  // in the line is 120. Both faults must be reported from one pass.
  L.vossiks[2].left = false;
  L.vossiks[4].Velocity = 100;
  const auto faults = allFaults(L, fourteen);
  EXPECT_TRUE(mentions(faults, "level 14", "vossik 3 left")) << joined(faults);
  EXPECT_TRUE(mentions(faults, "level 14", "vossik 5 Velocity")) << joined(faults);
}

}  // namespace
