#pragma once

#include "engine/app/game_identity.h"

#include <map>
#include <memory>

namespace engine {

class Engine;

/// The windowed backend: a window that stretches 480 x 320 (kContentWidth x kContentHeight) content points to its size,
/// its renderer, the mixer and haptics, and touch and mouse input (the mouse acts as one
/// finger). Frames are paced to the wall clock; the game step never changes.
class SdlWindow {
 public:
  /// Opens the window at `scale` times 480 x 320 (kContentWidth x kContentHeight); reports on stderr and returns nullptr
  /// when no window can be opened.
  static std::unique_ptr<SdlWindow> open(Engine& engine, int scale, const GameIdentity& game);
  ~SdlWindow();

  /// Takes the window's events into the engine's input; false when the window was closed.
  bool pollEvents();
  /// Draws the stage and waits for the frame's time on the wall clock.
  void present();

 private:
  struct Impl;
  explicit SdlWindow(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
