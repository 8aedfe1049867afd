#include "bonus/course.h"

#include <cstdlib>
#include <filesystem>

#include "game/json_reader.h"
#include "levels/level_folders.h"

namespace pv::bonus {

using pv::Json;
using pv::JsonReader;
namespace ranges = pv::ranges;

namespace {

/// Reads the bananas and logs of a course; the reader keeps the first fault with its
/// field. Fields are named by their place in the file, counted from 0 as in a layout.
void readLayout(JsonReader& r, const Json& doc, BonusLayout& out) {
  if (!r.object(doc, "(top)")) return;
  r.onlyKeys(doc, "", {"bananas", "logs"});
  if (!r.list(doc, "", "bananas", 1000, true)) return;
  int i = 0;
  for (const Json& b : doc["bananas"]) {
    const std::string at = "bananas[" + std::to_string(i++) + "].";
    if (!r.object(b, at.substr(0, at.size() - 1))) return;
    r.onlyKeys(b, at, {"x", "y"});
    BonusLayout::Point p;
    r.number(b, at, "x", p.x, ranges::kPosition, true);
    r.number(b, at, "y", p.y, ranges::kPosition, true);
    if (!r.ok()) return;
    out.bananas.push_back(p);
  }
  if (!r.list(doc, "", "logs", 1000)) return;
  i = 0;
  for (const Json& l : doc["logs"]) {
    const std::string at = "logs[" + std::to_string(i++) + "].";
    if (!r.object(l, at.substr(0, at.size() - 1))) return;
    r.onlyKeys(l, at, {"kind", "x", "y", "rotation"});
    CourseLog log;
    std::string kind;
    r.text(l, at, "kind", kind, true);
    if (!r.ok()) return;
    if (kind == "LongLog")
      log.kind = CourseLog::Kind::LongLog;
    else if (kind == "ShortLog")
      log.kind = CourseLog::Kind::ShortLog;
    else {
      r.fault(at + "kind", "is neither \"LongLog\" nor \"ShortLog\"");
      return;
    }
    log.rotation = log.kind == CourseLog::Kind::ShortLog ? 90 : 0;
    r.number(l, at, "x", log.x, ranges::kPosition, true);
    r.number(l, at, "y", log.y, ranges::kPosition, true);
    r.number(l, at, "rotation", log.rotation, ranges::kAngle, false);
    if (!r.ok()) return;
    out.logs.push_back(log);
  }
}

}  // namespace

std::string checkCourse(const BonusLayout& layout) {
  const int n = static_cast<int>(layout.bananas.size());
  if (n != BonusLayout::kBananas)
    return "bananas: has " + std::to_string(n) + " points, a course has " + std::to_string(BonusLayout::kBananas);
  if (layout.bananas[0].y != BonusLayout::kFirstBananaY) return "bananas[0].y: is not 60, where every course starts";
  for (int i = 1; i < n; ++i)
    if (!(layout.bananas[i].y < layout.bananas[i - 1].y))
      return "bananas[" + std::to_string(i) + "].y: does not lie above bananas[" + std::to_string(i - 1) + "]";
  for (size_t i = 0; i < layout.logs.size(); ++i) {
    const CourseLog& l = layout.logs[i];
    const std::string at = "logs[" + std::to_string(i) + "].rotation";
    if (l.kind == CourseLog::Kind::ShortLog && l.rotation != 90) return at + ": a ShortLog always lies at 90";
    if (l.kind == CourseLog::Kind::LongLog && l.rotation != 0 && l.rotation != 45 && l.rotation != -45)
      return at + ": a LongLog lies at 0, 45 or -45";
  }
  return "";
}

std::optional<BonusLayout> readCourse(const std::string& file, std::string& error) {
  const std::optional<Json> doc = pv::readJsonFile(file, file, error);
  if (!doc) return std::nullopt;
  BonusLayout layout;
  JsonReader r(file, error);
  readLayout(r, *doc, layout);
  if (!r.ok()) return std::nullopt;
  if (std::string why = checkCourse(layout); !why.empty()) {
    error = file + ": " + why;
    return std::nullopt;
  }
  return layout;
}

std::string coursesFolder() {
  if (const char* env = std::getenv("PV_BONUS_DIR"); env && *env) return env;
  // The courses lie beside the vossik layouts of their world, wherever the game found them.
  return levels::levelsFolder() + "/data";
}

std::string courseFile(int world, int slot) {
  char name[32];
  std::snprintf(name, sizeof name, "course%02d.json", slot);
  return coursesFolder() + "/world" + std::to_string(world) + "/" + name;
}

}  // namespace pv::bonus
