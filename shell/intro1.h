#pragma once

#include <array>
#include <memory>

#include "shell/world_intro.h"

namespace pv {

/// "intro1": the pimlet on world 1's land looks up, the view pans up to the big banana and
/// back, and the pimlet dreams of the banana in a thought bubble. Ends in "game1".
class Intro1 : public WorldIntro {
 public:
  Intro1(engine::Engine& engine, GameState& game);

  static constexpr double kEndMs = 12000;
  static constexpr double kPanDown = 560;
  static constexpr double kBubblesAtMs = 8000;

 private:
  void ThoughtBubbles();

  std::array<std::shared_ptr<engine::Image>, 3> bubbles_;
  std::shared_ptr<engine::Image> lightbulb_, pimletBanana_;
  engine::SoundHandle pop_, chime_;
};

}  // namespace pv
