#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/body_def.h"

namespace pv::levels {

/// One convex polygon of a body with its own material, as a shape-data module lists it.
struct ShapeFixture {
  /// A polygon has 3 to 7 points in every world's module.
  static constexpr std::size_t kMinPoints = 3, kMaxPoints = 7;

  double density = 1, friction = 1, bounce = 0.5;
  std::uint16_t categoryBits = 1, maskBits = 65535;
  /// x1, y1, x2, y2, ... in points, origin at the picture's centre, y down, clockwise on screen.
  std::vector<double> shape;
  std::string pe_fixture_id;
};

using ShapeList = std::vector<ShapeFixture>;

/// What `physicsData` returns: every set of a module, scaled once.
class ShapeSet {
 public:
  std::map<std::string, ShapeList> data;

  /// The fixtures of a set, in list order, ready to be the fixtures of one new body. An
  /// unknown name is reported on stderr and gives none.
  std::vector<engine::FixtureDef> get(const std::string& name) const;
  bool has(const std::string& name) const { return data.count(name) > 0; }
};

/// A shape-data module ("game1physics"): named sets of fixtures at their reference size.
class ShapeModule {
 public:
  std::string name;
  std::map<std::string, ShapeList> sets;

  /// Builds every set anew with each coordinate multiplied by `scale` (absent: 1). Materials
  /// and filters are not scaled; each call gives an independent copy.
  ShapeSet physicsData(std::optional<double> scale = std::nullopt) const;
};

/// Reads a module from JSON text: {"sets": {"NAME": [{"density", "friction", "bounce",
/// "filter": {"categoryBits", "maskBits"}, "shape": [...], "pe_fixture_id"}, ...]}}.
/// On a fault returns nothing and sets `error` to one line naming the source and field.
std::optional<ShapeModule> parseShapeModule(const std::string& text, const std::string& source, std::string& error);

/// The module of that name from the shapes folder (levels/shapes/NAME.json), read once and
/// kept; nullptr (reported on stderr once) when it is missing or faulty.
const ShapeModule* shapeModule(const std::string& name);

}  // namespace pv::levels
