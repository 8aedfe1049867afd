#pragma once

// A stand-in for a scene that a later screen provides (an intro, a level): tests of the
// screens that lead to it register it by name and see the change happen.

#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "tests/support/headless_game.h"

namespace pvtest {

class StubScene : public engine::Scene {
 public:
  explicit StubScene(engine::Engine& e) : Scene(e) {}
};

inline void addStubScene(HeadlessGame& g, const std::string& name) {
  g.engine().scenes.add(name, [](engine::Engine& e) { return std::make_unique<StubScene>(e); });
}

/// The game time at which the scene `name` was put on screen, or -1.
inline double sceneShownAt(const HeadlessGame& g, const std::string& name) {
  for (const auto& e : g.eventsOf("scene"))
    if (e["name"] == name) return e["t"].get<double>();
  return -1;
}

}  // namespace pvtest
