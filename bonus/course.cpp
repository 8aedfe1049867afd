/*
 * Turns a course's JSON into a BonusLayout in two passes: the readers in the unnamed namespace
 * fill it field by field through a JsonReader, then checkCourse judges the result as a whole.
 * readCourse runs both and gives out a layout only when both succeed, so a caller never holds a
 * half-read course. The last two functions build the path of a course file from its world and
 * slot.
 */
#include "bonus/course.h"

#include <cstdio>
#include <cstdlib>

#include "game/json_reader.h"
#include "levels/level_folders.h"

namespace pv::bonus {

namespace {

/// Where a course's objects may stand: a little off either side of the 480-point screen,
/// and from just below the rocket to far up the course.
constexpr NumberRange kCourseX{-480, 960};
constexpr NumberRange kCourseY{-100000, 1000};

void readBanana(JsonReader& r, const Json& b, const std::string& at, BonusLayout::Point& p) {
  if (!r.object(b, at)) return;
  r.onlyKeys(b, at + ".", {"x", "y"}, "a course");
  r.number(b, at + ".", "x", p.x, kCourseX, true);
  r.number(b, at + ".", "y", p.y, kCourseY, true);
}

void readLog(JsonReader& r, const Json& l, const std::string& at, CourseLog& log) {
  if (!r.object(l, at)) return;
  const std::string p = at + ".";
  r.onlyKeys(l, p, {"kind", "x", "y", "rotation"}, "a course");
  std::string kind;
  r.text(l, p, "kind", kind, true);
  // An earlier fault ends the log here, so the kind is compared only when reading has gone well so
  // far.
  if (!r.ok()) return;
  if (kind == "LongLog")
    log.kind = CourseLog::Kind::LongLog;
  else if (kind == "ShortLog")
    log.kind = CourseLog::Kind::ShortLog;
  else
    r.fault(p + "kind", "is neither \"LongLog\" nor \"ShortLog\"");
  r.number(l, p, "x", log.x, kCourseX, true);
  r.number(l, p, "y", log.y, kCourseY, true);
  // The default turn depends on the kind and is set before the file's own value is read: 90 for a
  // ShortLog, 0 for a LongLog.
  log.rotation = log.kind == CourseLog::Kind::ShortLog ? 90 : 0;
  r.number(l, p, "rotation", log.rotation, ranges::kAngle, false);
}

// emplace_back adds a default entry that the reader then fills in place. The r.ok() in each loop's
// condition ends it after the first faulty entry, leaving a partial layout that readCourse drops.
bool readLayout(JsonReader& r, const Json& doc, BonusLayout& out) {
  if (!r.object(doc, "")) return false;
  r.onlyKeys(doc, "", {"bananas", "logs", "note"}, "a course");
  if (r.list(doc, "", "bananas", 1000, true))
    for (std::size_t i = 0; i < doc["bananas"].size() && r.ok(); ++i)
      readBanana(r, doc["bananas"][i], "bananas[" + std::to_string(i) + "]", out.bananas.emplace_back());
  if (r.list(doc, "", "logs", 1000))
    for (std::size_t i = 0; i < doc["logs"].size() && r.ok(); ++i)
      readLog(r, doc["logs"][i], "logs[" + std::to_string(i) + "]", out.logs.emplace_back());
  return r.ok();
}

}  // namespace

std::string checkCourse(const BonusLayout& layout) {
  const int n = static_cast<int>(layout.bananas.size());
  // Has to come before bananas[0] is read, since a file may hold an empty list.
  if (n != BonusLayout::kBananas)
    return "bananas: has " + std::to_string(n) + " points, a course has " + std::to_string(BonusLayout::kBananas);
  if (layout.bananas[0].y != BonusLayout::kFirstBananaY) return "bananas[0].y: is not 60, where every course starts";
  // Strict, so two bananas at the same height fail too. finishLineY() counts on this order: the
  // last banana is the highest, and one at -4000 puts the line at -4100.
  for (int i = 1; i < n; ++i)
    if (!(layout.bananas[i].y < layout.bananas[i - 1].y))
      return "bananas[" + std::to_string(i) + "].y: does not lie above bananas[" + std::to_string(i - 1) + "]";
  for (size_t i = 0; i < layout.logs.size(); ++i) {
    const CourseLog& l = layout.logs[i];
    const std::string at = "logs[" + std::to_string(i) + "].rotation";
    // Comparing doubles exactly works here because the permitted turns are whole numbers.
    if (l.kind == CourseLog::Kind::ShortLog && l.rotation != 90) return at + ": a ShortLog always lies at 90";
    if (l.kind == CourseLog::Kind::LongLog && l.rotation != 0 && l.rotation != 45 && l.rotation != -45)
      return at + ": a LongLog lies at 0, 45 or -45";
  }
  return "";
}

std::optional<BonusLayout> readCourse(const std::string& file, std::string& error) {
  const std::optional<Json> doc = readJsonFile(file, file, error);
  if (!doc) return std::nullopt;
  BonusLayout layout;
  JsonReader reader(file, error);
  if (!readLayout(reader, *doc, layout)) return std::nullopt;
  if (std::string why = checkCourse(layout); !why.empty()) {
    // checkCourse names only the field, so the file is put in front here.
    error = file + ": " + why;
    return std::nullopt;
  }
  return layout;
}

std::string coursesFolder() {
  // An empty PV_BONUS_DIR counts as unset.
  if (const char* env = std::getenv("PV_BONUS_DIR"); env && *env) return env;
  // The courses lie beside the vossik layouts of their world, wherever the game found them.
  return levels::levelsFolder() + "/data";
}

std::string courseFile(int world, int slot) {
  char name[32];
  // Slots below 10 get a leading zero: 6 gives course06.json.
  std::snprintf(name, sizeof name, "course%02d.json", slot);
  return coursesFolder() + "/world" + std::to_string(world) + "/" + name;
}

}  // namespace pv::bonus
