#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "levels/chrome/level_options.h"
#include "levels/scene_clock.h"
#include "levels/world_theme.h"

namespace pv::levels {

/// What a level feature may use of the level it belongs to: the scene's clock (its timers
/// and tweens end with the scene), the WorldLayer its objects live in, the level's scale,
/// the world's theme and the player's options.
struct LevelSite {
  const SceneClock& clock;
  engine::Group* world;
  const WorldTheme& theme;
  const LevelOptions& options;
  double levelScale = 1;

  engine::Engine& engine() const { return clock.engine(); }
};

/// Where the level sends the flying pimlet's contacts: each body that answers to the pimlet
/// is routed to the object it belongs to.
class ContactRoutes {
 public:
  using Handler = std::function<void(const engine::ContactSide& other)>;
  void add(const engine::Body* body, Handler handler) { routes_[body] = std::move(handler); }
  /// Runs the handler of `other`'s body; false when that body answers to nothing.
  bool deliver(const engine::ContactSide& other) const {
    const auto it = routes_.find(other.body);
    if (it == routes_.end()) return false;
    it->second(other);
    return true;
  }

 private:
  std::unordered_map<const engine::Body*, Handler> routes_;
};

/// A 0.7 level's shrink of one object to a scale (ShrinkLevel).
using ShrinkStep = std::function<void(const std::shared_ptr<engine::DisplayObject>&, double scale)>;

/// A level feature (the logs, the balloons, the banana, and world by world black holes, the
/// snowfall, the snowball dropper): it builds its objects from the layout, then takes part
/// in the level's frame, its shrink and its touches through these steps.
class LevelFeature {
 public:
  virtual ~LevelFeature() = default;
  /// After the play objects exist: touch handles and touch listeners.
  virtual void addTouches() {}
  /// Once per frame, from LevelFrame.
  virtual void frame() {}
  /// A 0.7 level's shrink, 100 ms after the start.
  virtual void shrink(const ShrinkStep& step) {}
};

}  // namespace pv::levels
