#pragma once

#include <functional>
#include <memory>

#include "levels/default_shapes.h"
#include "levels/features/level_feature.h"
#include "levels/level_layout.h"

namespace pv::levels {

/// The banana at the top of the level: the pimlet that reaches it from the last vossik wins
/// the level. Its body becomes a sensor once the level is built, so the pimlet passes into it.
class LevelBanana : public LevelFeature {
 public:
  LevelBanana(const LevelSite& site, ContactRoutes& routes, std::function<void()> reached)
      : site_(site), routes_(routes), reached_(std::move(reached)) {}

  void build(const BananaRecord& r, const DefaultShapes& shapes);
  /// After the layout: the pimlet passes into the banana rather than bouncing off it.
  void becomeSensor();
  void shrink(const ShrinkStep& step) override;

  const std::shared_ptr<engine::Image>& image() const { return image_; }

 private:
  LevelSite site_;
  ContactRoutes& routes_;
  std::function<void()> reached_;
  std::shared_ptr<engine::Image> image_;
  engine::Body* body_ = nullptr;
};

}  // namespace pv::levels
