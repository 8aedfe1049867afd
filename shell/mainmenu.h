#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene.h"
#include "game/drifting_clouds.h"
#include "game/game_state.h"
#include "game/option_toggle.h"

namespace engine {
class Box;
}

namespace pv {

/// "mainmenu": the title screen with its drifting clouds, the peeking pimlet, the play,
/// options and about buttons, the social and exit buttons, and the two panels.
class MainMenu : public engine::Scene {
 public:
  MainMenu(engine::Engine& engine, GameState& game);

  /// The more-apps page and the game's own store listing: actions the menu offers through
  /// no control of its own.
  void GoMore();
  void OpenRating();

 private:
  enum class Option { Sound, Vibe, Guide, Hand };
  struct Row {
    Option option;
    OptionToggle toggle;
  };

  void buildScreen();
  void startEntryTweens();
  void registerTaps();
  void PeekPimlet();
  void LowerMenuPimlet();
  void BlinkMenuPimlet();
  void move2(double nowMs);
  void ToggleOptions();
  void ToggleAbout();
  void toggle(Row& row);
  void GoPlay();
  void OpenSocialPage();
  void QuitApp();
  void leaveTo(const char* scene);
  void clickIfSound();
  void slide(const std::shared_ptr<engine::DisplayObject>& o, double dx, double dy);
  bool& optionValue(Option o);
  void setTappable(const std::shared_ptr<engine::DisplayObject>& o, bool on, void (MainMenu::*fn)());

  GameState& game_;
  engine::Box& box_;
  bool soundOn_, vibeOn_, handed_, helperOn_;
  bool optionsOpen_ = false, aboutOpen_ = false;
  int slidesRunning_ = 0;
  double lastFrameMs_;

  std::unique_ptr<DriftingClouds> clouds_;
  std::shared_ptr<engine::Sprite> pimletStart_;
  std::shared_ptr<engine::Image> play_, options_, about_, social_, exit_;
  std::shared_ptr<engine::Image> aboutPicture_, optionsBack_, aboutBack_;
  std::vector<Row> rows_;
};

}  // namespace pv
