#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "levels/features/level_feature.h"
#include "levels/level_layout.h"

namespace engine {
class Body;
}

namespace pv::levels {

/// One hole of a pair: an entry ("BlackHole") or its exit ("BlackHole2").
struct BlackHole {
  std::string myName;
  int myID = 0;
  std::shared_ptr<engine::Image> image;
  engine::Body* body = nullptr;
  bool entry() const { return myName == "BlackHole"; }
};

/// World 2's black-hole pairs. A flying pimlet that touches an entry whose centre is
/// strictly on screen, and which has not faded, is swallowed; 400 ms later the pair's exit
/// gives it back, falling from rest, and both holes fade away for good. The trigger is a
/// sensor circle of 10 points whatever the level's scale; every hole turns
/// counter-clockwise all level long.
class LevelBlackHoles : public LevelFeature {
 public:
  static constexpr double kTriggerRadius = 10;
  static constexpr double kTurn = -50;       ///< degrees per second
  static constexpr double kSwallowMs = 300;  ///< the pimlet's shrink into the entry
  static constexpr double kExitMs = 400;     ///< from the contact to the exit
  static constexpr double kFadeMs = 500;     ///< the spent pair's fade
  static constexpr double kSpin = 600;       ///< degrees the pimlet turns going in, and back

  struct Hooks {
    std::function<std::shared_ptr<engine::Image>()> pimlet;  ///< the flying pimlet, or null
    std::function<engine::Body*()> pimletBody;
    /// The pimlet went in: a carried balloon bursts first, and the flight may last longer.
    std::function<void()> swallowed;
  };

  LevelBlackHoles(const LevelSite& site, ContactRoutes& routes, engine::SoundHandle suck, Hooks hooks)
      : site_(site), routes_(routes), suck_(suck), hooks_(std::move(hooks)) {}

  /// One hole of the layout, appended to the list in the layout's order.
  void build(const BlackHoleRecord& r);

  void shrink(const ShrinkStep& step) override;

  const std::vector<BlackHole>& all() const { return holes_; }

 private:
  /// The entry test: strictly on screen and not faded.
  bool takes(const BlackHole& entry) const;
  void swallow(const BlackHole& entry);
  /// 400 ms after the entry: the pimlet comes out of the pair's exit.
  void BlackHolePimlet(int pair, const std::weak_ptr<engine::Image>& pimlet);

  LevelSite site_;
  ContactRoutes& routes_;
  engine::SoundHandle suck_;
  Hooks hooks_;
  std::vector<BlackHole> holes_;
  /// From an entry's contact to its exit the pimlet is inside the hole, where nothing
  /// else takes it: a fast pimlet can touch the entry's trigger again as it is drawn in.
  bool inside_ = false;
};

}  // namespace pv::levels
