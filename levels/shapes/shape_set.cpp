/*
 * Turns the JSON text of a shape-data module into checked fixture lists, and those into fixture
 * definitions for the engine. shapeModule finds the file and keeps the outcome by name,
 * parseShapeModule goes through the sets and has readFixture check each fixture, physicsData makes
 * a scaled copy, and ShapeSet::get converts one named set of that copy. A fault anywhere ends the
 * parse with no module, so callers never get a partly read one.
 */
#include "levels/shapes/shape_set.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>

#include "game/json_reader.h"
#include "levels/level_folders.h"

namespace pv::levels {

using pv::Json;
using pv::JsonReader;
namespace ranges = pv::ranges;

std::vector<engine::FixtureDef> ShapeSet::get(const std::string& name) const {
  std::vector<engine::FixtureDef> out;
  const auto it = data.find(name);
  if (it == data.end()) {
    std::cerr << "shape set: no set named \"" << name << "\"\n";
    return out;
  }
  for (const ShapeFixture& f : it->second) {
    std::vector<engine::Vec2> points;
    // Coordinates pair up as x, y, so six numbers give three points. Testing i + 1 keeps a list of
    // odd length from being read past its end.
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
    // The copy is scaled and the module's own list stays at reference size, so calls do not
    // compound: at 0.7 a coordinate of 10 becomes 7 every time.
    ShapeList scaled = list;
    for (ShapeFixture& f : scaled)
      for (double& c : f.shape) c *= k;
    out.data.emplace(setName, std::move(scaled));
  }
  return out;
}

namespace {

void readFixture(JsonReader& r, const Json& f, ShapeFixture& out, const std::string& at) {
  if (!r.object(f, at)) return;
  const std::string p = at + ".";
  r.onlyKeys(f, p, {"density", "friction", "bounce", "filter", "shape", "pe_fixture_id"});
  r.number(f, p, "density", out.density, ranges::kDensity, true);
  r.number(f, p, "friction", out.friction, ranges::kFriction, true);
  r.number(f, p, "bounce", out.bounce, ranges::kBounce, true);
  if (r.ok() && out.density <= 0) r.fault(p + "density", "must be above 0");
  if (r.ok() && f.contains("filter")) {
    const Json& filter = f["filter"];
    // The starting values match the defaults of ShapeFixture. Both are read as int so that the
    // range 0 to 65535 is checked before the cast to 16 bits, where a larger number would wrap.
    int cat = 1, mask = 65535;
    if (r.object(filter, p + "filter")) {
      r.whole(filter, p + "filter.", "categoryBits", cat, {0, 65535}, true);
      r.whole(filter, p + "filter.", "maskBits", mask, {0, 65535}, true);
    }
    out.categoryBits = static_cast<std::uint16_t>(cat);
    out.maskBits = static_cast<std::uint16_t>(mask);
  }
  if (!r.list(f, p, "shape", 1000, true)) return;
  const Json& shape = f["shape"];
  if (shape.size() % 2 != 0) {
    r.fault(p + "shape", "has an odd count of coordinates");
    return;
  }
  // The limits count points but the list counts coordinates, so 6 to 14 numbers pass. Odd counts
  // are already gone, which makes the halved count in the message exact.
  if (shape.size() < 2 * ShapeFixture::kMinPoints || shape.size() > 2 * ShapeFixture::kMaxPoints) {
    r.fault(p + "shape", "needs " + std::to_string(ShapeFixture::kMinPoints) + " to " + std::to_string(ShapeFixture::kMaxPoints) + " points, not " +
                             std::to_string(shape.size() / 2));
    return;
  }
  // Stops at the first bad coordinate. The points read so far stay in `out`, which the caller then
  // discards along with the module.
  for (std::size_t i = 0; i < shape.size() && r.ok(); ++i) {
    double c = 0;
    if (r.numberAt(shape[i], p + "shape[" + std::to_string(i) + "]", c, ranges::kShapePoint)) out.shape.push_back(c);
  }
  r.text(f, p, "pe_fixture_id", out.pe_fixture_id);
}

}  // namespace

std::optional<ShapeModule> parseShapeModule(const std::string& text, const std::string& source, std::string& error) {
  const std::optional<Json> parsed = parseJson(text, source, error);
  if (!parsed) return std::nullopt;
  const Json& doc = *parsed;
  JsonReader r(source, error);
  if (!r.object(doc, "")) return std::nullopt;
  r.onlyKeys(doc, "", {"name", "pictures", "sets", "note"});
  ShapeModule module;
  r.text(doc, "", "name", module.name);
  if (r.ok() && (!doc.contains("sets") || !doc["sets"].is_object())) r.fault("sets", "missing or not an object");
  if (!r.ok()) return std::nullopt;
  for (const auto& [setName, list] : doc["sets"].items()) {
    const std::string at = "sets." + setName;
    if (!list.is_array() || list.empty()) {
      r.fault(at, "must be a list of fixtures");
      return std::nullopt;
    }
    ShapeList fixtures;
    for (std::size_t i = 0; i < list.size() && r.ok(); ++i) {
      ShapeFixture f;
      readFixture(r, list[i], f, at + "[" + std::to_string(i) + "]");
      fixtures.push_back(std::move(f));
    }
    if (!r.ok()) return std::nullopt;
    module.sets.emplace(setName, std::move(fixtures));
  }
  return module;
}

// The lock is held through the file read, so two threads asking for the same name cannot both load
// it. A failed load is stored as a null entry, so later calls return nullptr without reading
// again. Entries are never removed or replaced, so a returned pointer stays good while the program
// runs.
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
  // Taken before the move below, which leaves `loaded` empty.
  const ShapeModule* result = loaded.get();
  modules.emplace(name, std::move(loaded));
  return result;
}

}  // namespace pv::levels
