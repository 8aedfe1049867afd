#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "levels/default_shapes.h"
#include "levels/features/level_feature.h"
#include "levels/level_layout.h"
#include "levels/level_objects.h"
#include "levels/shapes/shape_set.h"

namespace pv::levels {

/// The level's logs: still ones, movers that turn back every 70 frames, spinners, and those
/// the player turns or drags by the invisible LogHandle over them. A "Bounce" log that the
/// pimlet strikes plays the bounce sound.
class LevelLogs : public LevelFeature {
 public:
  LevelLogs(const LevelSite& site, ContactRoutes& routes, std::function<void()> bounce)
      : site_(site), routes_(routes), bounce_(std::move(bounce)) {}

  /// One log of the layout, the `index`-th (from 1), with its body.
  void build(const LogRecord& r, int index, const DefaultShapes& shapes, const std::optional<ShapeSet>& shapeSet);
  /// Every log picture at the world's log alpha (their handles keep theirs).
  void takeWorldAlpha();

  void addTouches() override;
  void frame() override;
  void shrink(const ShrinkStep& step) override;

  const std::vector<Log>& all() const { return logs_; }

 private:
  void move(Log& log);
  void touchHandle(Log& log, const engine::TouchEvent& e);

  LevelSite site_;
  ContactRoutes& routes_;
  std::function<void()> bounce_;
  std::vector<Log> logs_;
};

}  // namespace pv::levels
