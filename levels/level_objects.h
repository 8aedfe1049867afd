#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/shapes.h"
#include "engine/physics/body.h"
#include "levels/vossiks/vossik_kind.h"

namespace pv::levels {

/// A launcher of the level, with its companions of the same index: the TargetMarker that
/// shows it is the next one, and the Aimer, the guide line along its aim.
struct Vossik {
  int index = 0;  // 1 to 10
  std::shared_ptr<engine::Sprite> sprite;
  engine::Body* body = nullptr;
  std::shared_ptr<engine::Sprite> marker;
  std::shared_ptr<engine::Sprite> aimer;

  double rotateTo = 0;
  int vossikType = 9;
  VossikKind kind = VossikKind::Fixed;
  int myTimer = 0;
  bool left = false;
  bool leftSet = false;
  double Velocity = 0;
  int myMoveMentInt = 0;
  double origX = 0, origY = 0;
  bool SnowBall = false;
  double SnowBallX = 0;

  double x() const { return sprite->x(); }
  double y() const { return sprite->y(); }
  double rotation() const { return sprite->rotation(); }
};

/// A log: still, a mover, a spinner, or one the player turns or drags by its LogHandle.
struct Log {
  int index = 0;  // 1-based, its place in the level's list
  std::shared_ptr<engine::Image> image;
  engine::Body* body = nullptr;
  std::string myType = "Bounce";
  std::string myMoveMent;
  double Velocity = 0;
  int myMoveMentInt = 0;
  /// The invisible handle over it that takes the player's touches.
  std::shared_ptr<engine::Image> handle;
  bool handleFocused = false;
  double grabDx = 0, grabDy = 0;
};

/// A balloon that catches the flying pimlet and carries it up until it is popped.
struct Balloon {
  int myID = 0;
  std::shared_ptr<engine::Image> image;
  engine::Body* body = nullptr;
  bool focused = false;
  bool burst() const { return image->alpha() <= 0; }
};

/// The hint picture of a level, or the placeholder of a level without one.
struct HintImage {
  std::shared_ptr<engine::Image> image;
  bool IsHere = false;
};

}  // namespace pv::levels
