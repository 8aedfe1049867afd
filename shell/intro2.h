#pragma once

#include <memory>

#include "shell/world_intro.h"

namespace pv {

/// "intro2": the pimlet looks up into the sky, the view pans up past the clouds to the big
/// banana, and on the way back down the pimlet in its rocket suit comes into view and
/// blasts off after the banana. Ends in "game2".
class Intro2 : public WorldIntro {
 public:
  Intro2(engine::Engine& engine, GameState& game);

  static constexpr double kEndMs = 15000;
  static constexpr double kPanDown = 480;
  static constexpr double kLiftOffAtMs = 10000;

 private:
  void LiftOff();

  std::shared_ptr<engine::Sprite> rocketPimlet_;
  engine::SoundHandle rocket_;
};

}  // namespace pv
