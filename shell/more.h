#pragma once

#include <memory>

#include "engine/scene/scene.h"
#include "engine/web/web_popup.h"
#include "game/game_state.h"

namespace pv {

/// "more": the maker's page of its other apps in the in-app web popup, with a back button
/// in the strip left of it. A link of the page that names an app opens that app's store
/// listing outside the game; a page that cannot be loaded makes way for a note.
class MorePage : public engine::Scene {
 public:
  MorePage(engine::Engine& engine, GameState& game);
  /// Leaving the page in any way closes the popup.
  ~MorePage() override;

  static constexpr engine::PopupRect kPopupRect{80, 0, 400, 320};
  static constexpr double kBackDeafMs = 500;
  static constexpr double kNoteDelayMs = 500;
  static constexpr double kNoteFadeMs = 500;
  static constexpr const char* kOfflineText =
      "Oops! Cannot load the page.\nPlease make sure you have\na active data connection";

 private:
  bool MoreRequest(const engine::PopupRequest& request);
  void AddListenersMore();
  void MoreBack();

  GameState& game_;
  bool soundOn_;
  std::shared_ptr<engine::Text> OfflineNote;
  std::shared_ptr<engine::Image> MoreBackButton;
  engine::TweenHandle noteTween_;
  engine::TimerHandle listenTimer_;
};

}  // namespace pv
