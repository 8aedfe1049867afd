#pragma once

#include <memory>

#include "shell/world_intro.h"

namespace pv {

/// "intro3": the pimlet in its winter clothes looks up, the view pans right to the snowy
/// land where the big banana lies and back, the pimlet drops out of sight with a pop, and
/// a plane flies across to carry it there. Ends in "game3".
class Intro3 : public WorldIntro {
 public:
  Intro3(engine::Engine& engine, GameState& game);

  static constexpr double kEndMs = 15500;
  static constexpr double kPanLeft = 480;
  static constexpr double kPlaneAtMs = 10500;

 private:
  void FlyPlane();

  std::shared_ptr<engine::Image> plane_;
  engine::SoundHandle pop_, planeSound_;
};

}  // namespace pv
