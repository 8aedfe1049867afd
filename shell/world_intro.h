#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "game/game_state.h"

namespace pv {

/// What one world's intro sets in the frame all three share.
struct IntroPlan {
  /// The sheet of the pimlet that rises and looks up.
  std::string pimletSheet;
  /// Where the big banana and its sparkle wait, off the screen.
  double bananaX = 240, bananaY = -400;
  /// How far the first pan moves the layers (the second moves them back), and how long.
  double panDx = 0, panDy = 0, panMs = 2000;
  /// When the view pans back.
  double panBackAtMs = 5500;
  /// When the intro ends in the world's vossik scene, and which scene that is.
  double endMs = 12000;
  std::string levelScene;
};

/// The frame every world's intro shares: the intro music, the pimlet that rises, blinks
/// and looks up, the pan to the big banana and back with the choir, the skip button, and
/// the way out to the world's vossik scene. A world's intro builds its layers bottom to top
/// with the helpers below, then starts the shared timeline and adds its own second half.
///
/// Every timer is started when the scene is built, its delay counted from then; every
/// tween goes through the scene, so a skip or the end cancels all of them at once.
class WorldIntro : public engine::Scene {
 public:
  /// Times of the shared frame, in ms from the scene's start.
  static constexpr double kPimletRiseDelayMs = 200, kPimletRiseMs = 500;
  static constexpr double kPimletStartY = 460, kPimletRestY = 270, kPimletX = 140;
  static constexpr double kFirstPanAtMs = 2500;
  static constexpr double kChoirAtMs = 3000;
  static constexpr double kLookStepsMs[4] = {1000, 1200, 2000, 2150};
  static constexpr double kMusicVolume = 0.6;
  static constexpr int kMusicFadeInMs = 1200;
  // The channels of the shared frame.
  static constexpr int kClickChannel = 2, kMusicChannel = 3, kBlinkChannel = 4, kChoirChannel = 7;

 protected:
  WorldIntro(engine::Engine& engine, GameState& game, IntroPlan plan);

  // ---- building, bottom to top ----
  std::shared_ptr<engine::Image> addPicture(const std::string& file, double w, double h, double x, double y);
  /// The front land of world 1's levels, "IMAGES/bgnew.png" centred at (240, 100).
  void addScenery();
  /// The sparkle and, above it, the big banana, at the plan's spot.
  void addBigBanana();
  /// `IntroPimlet`, below the screen, looking ahead.
  void addPimlet();
  /// `SkipButton`, on top of everything; it takes taps from the start.
  void addSkipButton();

  /// Starts the intro music and every timer and tween of the shared frame: the rise, the
  /// look steps, the two pans of `firstPan` and then `panBack`, the choir and the end.
  void startSharedTimeline(std::vector<std::shared_ptr<engine::DisplayObject>> firstPan,
                           std::vector<std::shared_ptr<engine::DisplayObject>> panBack);

  /// Plays a sound when "SoundOn" holds.
  void playIfSound(engine::SoundHandle sound, int channel);
  /// The sound the intro loads for itself (released when the intro is left).
  engine::SoundHandle loadOwnSound(const std::string& file);
  /// Frees the intro's music and its own sounds (all sound is stopped first).
  void releaseOwnSounds();

  GameState& game() { return game_; }
  const std::shared_ptr<engine::Sprite>& pimlet() const { return pimlet_; }
  const std::shared_ptr<engine::Image>& scenery() const { return scenery_; }
  const std::shared_ptr<engine::Image>& bigBanana() const { return bigBanana_; }
  const std::shared_ptr<engine::Sprite>& sparkle() const { return sparkle_; }

 private:
  void IntroLookStep();
  void IntroPan(const std::vector<std::shared_ptr<engine::DisplayObject>>& layers);
  /// The skip button: leave at once, with a click.
  void GoGame();
  /// The end of the timeline: leave without a click.
  void GoGame2();
  void leave();

  GameState& game_;
  IntroPlan plan_;
  bool soundOn_;
  engine::SoundHandle music_, blink_, choir_;
  std::vector<engine::SoundHandle> ownSounds_;
  std::shared_ptr<engine::Image> scenery_, bigBanana_, skip_;
  std::shared_ptr<engine::Sprite> sparkle_, pimlet_;
  bool panned_ = false;
  int lookStep_ = 0;
  bool leaving_ = false;
};

}  // namespace pv
