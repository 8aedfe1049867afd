#include "bonus/course.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "levels/level_folders.h"

namespace pv::bonus {

using nlohmann::json;

namespace {

/// The first fault of a course file, with the field it lies in.
struct Fault {
  std::string field, what;
  explicit operator bool() const { return !field.empty(); }
};

Fault readNumber(const json& o, const std::string& at, const char* key, double& out) {
  if (!o.contains(key)) return {at + key, "missing"};
  if (!o[key].is_number()) return {at + key, "is not a number"};
  out = o[key].get<double>();
  if (!std::isfinite(out)) return {at + key, "is not a finite number"};
  return {};
}

Fault onlyKeys(const json& o, const std::string& at, std::initializer_list<const char*> known) {
  for (auto it = o.begin(); it != o.end(); ++it) {
    bool ok = false;
    for (const char* k : known) ok = ok || it.key() == k;
    if (!ok) return {at + it.key(), "is not a field of a course"};
  }
  return {};
}

Fault readLayout(const json& doc, BonusLayout& out) {
  if (!doc.is_object()) return {"(top)", "is not an object"};
  if (Fault f = onlyKeys(doc, "", {"bananas", "logs"})) return f;
  if (!doc.contains("bananas")) return {"bananas", "missing"};
  if (!doc["bananas"].is_array()) return {"bananas", "is not a list"};
  int i = 0;
  for (const json& b : doc["bananas"]) {
    const std::string at = "bananas[" + std::to_string(++i) + "].";
    if (!b.is_object()) return {at.substr(0, at.size() - 1), "is not an object"};
    if (Fault f = onlyKeys(b, at, {"x", "y"})) return f;
    BonusLayout::Point p;
    if (Fault f = readNumber(b, at, "x", p.x)) return f;
    if (Fault f = readNumber(b, at, "y", p.y)) return f;
    out.bananas.push_back(p);
  }
  if (doc.contains("logs")) {
    if (!doc["logs"].is_array()) return {"logs", "is not a list"};
    i = 0;
    for (const json& l : doc["logs"]) {
      const std::string at = "logs[" + std::to_string(++i) + "].";
      if (!l.is_object()) return {at.substr(0, at.size() - 1), "is not an object"};
      if (Fault f = onlyKeys(l, at, {"kind", "x", "y", "rotation"})) return f;
      CourseLog log;
      if (!l.contains("kind")) return {at + "kind", "missing"};
      const json& kind = l["kind"];
      if (kind == "LongLog")
        log.kind = CourseLog::Kind::LongLog;
      else if (kind == "ShortLog")
        log.kind = CourseLog::Kind::ShortLog;
      else
        return {at + "kind", "is neither \"LongLog\" nor \"ShortLog\""};
      if (Fault f = readNumber(l, at, "x", log.x)) return f;
      if (Fault f = readNumber(l, at, "y", log.y)) return f;
      log.rotation = log.kind == CourseLog::Kind::ShortLog ? 90 : 0;
      if (l.contains("rotation"))
        if (Fault f = readNumber(l, at, "rotation", log.rotation)) return f;
      out.logs.push_back(log);
    }
  }
  return {};
}

}  // namespace

std::string checkCourse(const BonusLayout& layout) {
  const int n = static_cast<int>(layout.bananas.size());
  if (n != BonusLayout::kBananas)
    return "bananas: has " + std::to_string(n) + " points, a course has " + std::to_string(BonusLayout::kBananas);
  if (layout.bananas[0].y != BonusLayout::kFirstBananaY) return "bananas[1].y: is not 60, where every course starts";
  for (int i = 1; i < n; ++i)
    if (!(layout.bananas[i].y < layout.bananas[i - 1].y))
      return "bananas[" + std::to_string(i + 1) + "].y: does not lie above banana " + std::to_string(i);
  for (size_t i = 0; i < layout.logs.size(); ++i) {
    const CourseLog& l = layout.logs[i];
    const std::string at = "logs[" + std::to_string(i + 1) + "].rotation";
    if (l.kind == CourseLog::Kind::ShortLog && l.rotation != 90) return at + ": a ShortLog always lies at 90";
    if (l.kind == CourseLog::Kind::LongLog && l.rotation != 0 && l.rotation != 45 && l.rotation != -45)
      return at + ": a LongLog lies at 0, 45 or -45";
  }
  return "";
}

std::optional<BonusLayout> readCourse(const std::string& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file + ": cannot be read";
    return std::nullopt;
  }
  json doc;
  try {
    doc = json::parse(in);
  } catch (const json::parse_error& e) {
    error = file + ": is not JSON (" + e.what() + ")";
    return std::nullopt;
  }
  BonusLayout layout;
  if (Fault f = readLayout(doc, layout)) {
    error = file + ": " + f.field + ": " + f.what;
    return std::nullopt;
  }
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
