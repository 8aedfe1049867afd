#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

/// A picture drawn at a given size. `file` is the name the game asked for
/// ("IMAGES/bg.jpg"); `source` is the file the asset library resolved it to (empty when
/// missing: drawn as a placeholder).
class Image : public DisplayObject {
 public:
  Image(std::string file, std::string source, double w, double h)
      : DisplayObject(NodeType::Image), file_(std::move(file)), source_(std::move(source)) {
    setSize(w, h);
  }
  const std::string& file() const { return file_; }
  const std::string& source() const { return source_; }

  /// Multiplies the picture's colours (white: drawn as it is); its alpha fades it too.
  Color tint{255, 255, 255, 255};

 private:
  std::string file_, source_;
};

class Rect : public DisplayObject {
 public:
  Rect(double w, double h) : DisplayObject(NodeType::Rect) { setSize(w, h); }
  Color fill{255, 255, 255, 255};
  Color stroke{0, 0, 0, 0};
  double strokeWidth = 0;
};

class Circle : public DisplayObject {
 public:
  explicit Circle(double radius) : DisplayObject(NodeType::Circle), radius_(radius) { setSize(2 * radius, 2 * radius); }
  double radius() const { return radius_; }
  Color fill{255, 255, 255, 255};
  Color stroke{0, 0, 0, 0};
  double strokeWidth = 0;

 protected:
  bool containsLocalPoint(double lx, double ly) const override;

 private:
  double radius_;
};

/// Measures text for layout; the render layer installs the real one (SDL_ttf), so a
/// text's size is the same in every backend.
using TextMeasurer = std::function<void(const std::string& font, double size, const std::string& text, double& w, double& h)>;
void setTextMeasurer(TextMeasurer m);

class Text : public DisplayObject {
 public:
  /// font: "Helvetica" or "" for the default font.
  Text(std::string text, std::string font, double size);
  const std::string& text() const { return text_; }
  void setText(std::string t);
  const std::string& font() const { return font_; }
  double fontSize() const { return size_; }
  Color color{255, 255, 255, 255};

 private:
  void measure();
  std::string text_, font_;
  double size_;
};

/// A picture of equal frames laid out left to right, top to bottom.
struct SpriteSheet {
  std::string file;    // as the game names it
  std::string source;  // resolved file, empty when missing
  int frameWidth = 0, frameHeight = 0;
  int columns = 1, frameCount = 1;
};

/// A named run of frames: first frame (1-based), count, duration of the whole run in ms,
/// and loop count (0: without end).
struct SpriteSequence {
  std::string name;
  int start = 1;
  int count = 1;
  double durationMs = 0;
  int loopCount = 0;
};

class Sprite : public DisplayObject {
 public:
  Sprite(SpriteSheet sheet, std::vector<SpriteSequence> sequences);
  const SpriteSheet& sheet() const { return sheet_; }
  /// Chooses a sequence and shows its first frame, stopped.
  void prepare(const std::string& name);
  void play();
  void pause();
  bool playing() const { return playing_; }
  const std::string& sequence() const { return current_.name; }
  /// The frame within the current sequence, 1-based.
  int frame() const { return frame_; }
  /// The frame of the sheet being shown, 1-based.
  int sheetFrame() const { return current_.start + frame_ - 1; }
  /// Called with "end" when a sequence with a loop count finishes.
  std::function<void(const std::string& phase)> onSpriteEvent;

  /// Advances the animation to game time nowMs (the engine calls it every frame).
  void advance(double nowMs);

 private:
  SpriteSheet sheet_;
  std::vector<SpriteSequence> sequences_;
  SpriteSequence current_;
  int frame_ = 1;
  bool playing_ = false;
  double startedMs_ = -1;
  double pausedAt_ = 0;
};

}  // namespace engine
