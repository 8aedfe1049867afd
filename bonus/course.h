#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pv::bonus {

/// One log of a rocket course: a LongLog (480 x 15, flat or turned 45 or -45 degrees) or
/// a ShortLog (15 x 80, always turned 90 degrees so that it lies as an 80-point bar).
struct CourseLog {
  enum class Kind { LongLog, ShortLog };
  Kind kind = Kind::LongLog;
  double x = 0, y = 0, rotation = 0;
};

/// A rocket course, in course order: 40 banana points from y 60 upward, and the logs.
/// The finish line is not stored: it lies 100 points above banana 40.
struct BonusLayout {
  static constexpr int kBananas = 40;
  static constexpr double kFirstBananaY = 60;
  static constexpr double kFinishAboveLastBanana = 100;

  struct Point {
    double x = 0, y = 0;
  };
  std::vector<Point> bananas;
  std::vector<CourseLog> logs;

  double finishLineY() const { return bananas.empty() ? 0 : bananas.back().y - kFinishAboveLastBanana; }
};

/// Reads a course file; on a fault gives nothing and sets `error` to "FILE: FIELD: what".
std::optional<BonusLayout> readCourse(const std::string& file, std::string& error);
/// Checks a course's form (40 bananas, banana 1 at y 60, each above the one before, log
/// kinds and turns); gives "" or "FIELD: what".
std::string checkCourse(const BonusLayout& layout);

/// The folder of the course files: the level data folder (its worldN/ hold courseNN.json),
/// or $PV_BONUS_DIR.
std::string coursesFolder();
/// "…/world2/course12.json"
std::string courseFile(int world, int slot);

}  // namespace pv::bonus
