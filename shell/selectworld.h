#pragma once

#include <array>
#include <memory>

#include "engine/scene/scene.h"
#include "game/game_state.h"

namespace pv {

/// "selectworld": the three world cards in a row that the player drags sideways with one
/// finger. A drag snaps one card to the centre and fades in its world's backdrop; a tap
/// chooses the card's world and opens the level grid a second later.
class WorldChooser : public engine::Scene {
 public:
  WorldChooser(engine::Engine& engine, GameState& game);

  static constexpr int kWorlds = 3;
  /// The cards wait this long before they answer touches.
  static constexpr double kDeafMs = 250;
  /// A release closer than this to where the card started is a tap.
  static constexpr double kTapReach = 5;
  /// The centre window, open at both ends, measured on a card's centre.
  static constexpr double kWindowLeft = 120, kWindowRight = 360;
  static constexpr double kCentreX = 240, kCardY = 180, kCardSpacing = 220;
  static constexpr double kSnapMs = 150, kFadeOthersMs = 500, kHandOverMs = 1000;

 private:
  struct WorldCard {
    int myID = 0;
    std::shared_ptr<engine::Image> picture;
    double offset = 0;     // touch x - card x, taken when a touch begins
    bool focusMark = false;
    engine::TweenHandle slide;
  };

  void AddSelectListeners();
  void RemoveSelectListeners();
  bool CardTouch(WorldCard& card, const engine::TouchEvent& e);
  void snap();
  void choose(WorldCard& card);
  void GoSelectLevel();
  void GoBack();
  void clickIfSound();
  static bool inWindow(double x) { return x > kWindowLeft && x < kWindowRight; }

  GameState& game_;
  bool soundOn_;
  double startX_ = kCentreX;
  std::array<std::shared_ptr<engine::Image>, kWorlds> backdrops_;
  std::array<engine::TweenHandle, kWorlds> backdropFades_;
  std::array<WorldCard, kWorlds> cards_;
  std::shared_ptr<engine::Image> back_;
};

}  // namespace pv
