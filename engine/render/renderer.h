#pragma once

#include <memory>

typedef struct SDL_Renderer SDL_Renderer;

namespace engine {

class Assets;
class DisplayObject;

/// Content space, in points: what every backend stretches over its output.
inline constexpr double kContentWidth = 480, kContentHeight = 320;

/// Draws a display tree with one SDL_Renderer, back to front. The 480 x 320 points of
/// content space are stretched over the whole output, each axis on its own (the window
/// does not keep the aspect ratio).
///
/// Pictures and rendered texts are loaded once and kept for this renderer; build one
/// Renderer per SDL_Renderer, keep it across frames, and destroy it before the
/// SDL_Renderer (it frees its textures). The SDL_Renderer must have no logical size, scale
/// or viewport of its own set.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, Assets& assets);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Clears the output to black and draws `root` and everything in it, over an output of
  /// outW x outH pixels (for a window: SDL_GetRendererOutputSize). Hidden objects, those at
  /// alpha 0 and everything inside them are skipped. The caller presents the frame.
  void draw(const DisplayObject& root, int outW, int outH);

  /// How many pictures and rendered texts are kept (to prove that frames reuse them).
  std::size_t cachedPictures() const;
  std::size_t cachedTexts() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
