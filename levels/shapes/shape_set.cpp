#include "levels/shapes/shape_set.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "levels/level_folders.h"

namespace pv::levels {

using nlohmann::json;

std::vector<engine::FixtureDef> ShapeSet::get(const std::string& name) const {
  std::vector<engine::FixtureDef> out;
  const auto it = data.find(name);
  if (it == data.end()) {
    std::cerr << "shape set: no set named \"" << name << "\"\n";
    return out;
  }
  for (const ShapeFixture& f : it->second) {
    std::vector<engine::Vec2> points;
    for (std::size_t i = 0; i + 1 < f.shape.size(); i += 2) points.push_back({f.shape[i], f.shape[i + 1]});
    engine::FixtureDef def = engine::FixtureDef::polygon(std::move(points));
    def.density = f.density;
    def.friction = f.friction;
    def.bounce = f.bounce;
    def.filter.categoryBits = f.categoryBits;
    def.filter.maskBits = f.maskBits;
    out.push_back(std::move(def));
  }
  return out;
}

ShapeSet ShapeModule::physicsData(std::optional<double> scale) const {
  const double k = scale.value_or(1.0);
  ShapeSet out;
  for (const auto& [setName, list] : sets) {
    ShapeList scaled = list;
    for (ShapeFixture& f : scaled)
      for (double& c : f.shape) c *= k;
    out.data.emplace(setName, std::move(scaled));
  }
  return out;
}

namespace {

bool fail(std::string& error, const std::string& source, const std::string& field, const std::string& what) {
  error = source + ": " + field + ": " + what;
  return false;
}

bool readNumber(const json& o, const char* key, double& out, const std::string& source, const std::string& at,
                std::string& error) {
  if (!o.contains(key)) return fail(error, source, at + "." + key, "missing");
  if (!o[key].is_number()) return fail(error, source, at + "." + key, "is not a number");
  out = o[key].get<double>();
  return true;
}

bool readFixture(const json& f, ShapeFixture& out, const std::string& source, const std::string& at, std::string& error) {
  if (!f.is_object()) return fail(error, source, at, "is not an object");
  if (!readNumber(f, "density", out.density, source, at, error)) return false;
  if (!readNumber(f, "friction", out.friction, source, at, error)) return false;
  if (!readNumber(f, "bounce", out.bounce, source, at, error)) return false;
  if (out.density <= 0) return fail(error, source, at + ".density", "must be above 0");
  if (f.contains("filter")) {
    const json& filter = f["filter"];
    double cat = 1, mask = 65535;
    if (!readNumber(filter, "categoryBits", cat, source, at + ".filter", error)) return false;
    if (!readNumber(filter, "maskBits", mask, source, at + ".filter", error)) return false;
    if (cat < 0 || cat > 65535 || mask < 0 || mask > 65535)
      return fail(error, source, at + ".filter", "bits must be 0 to 65535");
    out.categoryBits = static_cast<std::uint16_t>(cat);
    out.maskBits = static_cast<std::uint16_t>(mask);
  }
  if (!f.contains("shape") || !f["shape"].is_array()) return fail(error, source, at + ".shape", "missing or not a list");
  const json& shape = f["shape"];
  if (shape.size() % 2 != 0) return fail(error, source, at + ".shape", "has an odd count of coordinates");
  if (shape.size() < 6 || shape.size() > 16) return fail(error, source, at + ".shape", "needs 3 to 8 points");
  for (std::size_t i = 0; i < shape.size(); ++i) {
    if (!shape[i].is_number())
      return fail(error, source, at + ".shape[" + std::to_string(i) + "]", "is not a number");
    out.shape.push_back(shape[i].get<double>());
  }
  if (f.contains("pe_fixture_id") && f["pe_fixture_id"].is_string()) out.pe_fixture_id = f["pe_fixture_id"];
  return true;
}

}  // namespace

std::optional<ShapeModule> parseShapeModule(const std::string& text, const std::string& source, std::string& error) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    error = source + ": not JSON: " + e.what();
    return std::nullopt;
  }
  if (!doc.is_object() || !doc.contains("sets") || !doc["sets"].is_object()) {
    error = source + ": sets: missing or not an object";
    return std::nullopt;
  }
  ShapeModule module;
  module.name = doc.value("name", "");
  for (const auto& [setName, list] : doc["sets"].items()) {
    const std::string at = "sets." + setName;
    if (!list.is_array() || list.empty()) {
      error = source + ": " + at + ": must be a list of fixtures";
      return std::nullopt;
    }
    ShapeList fixtures;
    for (std::size_t i = 0; i < list.size(); ++i) {
      ShapeFixture f;
      if (!readFixture(list[i], f, source, at + "[" + std::to_string(i) + "]", error)) return std::nullopt;
      fixtures.push_back(std::move(f));
    }
    module.sets.emplace(setName, std::move(fixtures));
  }
  return module;
}

const ShapeModule* shapeModule(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<ShapeModule>> modules;
  std::lock_guard<std::mutex> lock(mutex);
  if (const auto it = modules.find(name); it != modules.end()) return it->second.get();
  std::unique_ptr<ShapeModule> loaded;
  const std::string path = levelsFolder() + "/shapes/" + name + ".json";
  std::ifstream in(path);
  if (!in) {
    std::cerr << "shape data: cannot read " << path << "\n";
  } else {
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (auto m = parseShapeModule(text.str(), name + ".json", error)) {
      if (m->name.empty()) m->name = name;
      loaded = std::make_unique<ShapeModule>(std::move(*m));
    } else {
      std::cerr << "shape data: " << error << "\n";
    }
  }
  const ShapeModule* result = loaded.get();
  modules.emplace(name, std::move(loaded));
  return result;
}

}  // namespace pv::levels
