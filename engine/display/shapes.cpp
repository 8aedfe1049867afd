/*
 * Keeps text sizes in step with their content and turns game time into sprite frames. A text is
 * measured when made and when its string changes, through one measurer shared by the process. A
 * sprite works on a copy of the chosen sequence, and its frame is computed from a start time, so
 * late or uneven calls to advance do not make it drift.
 */
#include "engine/display/shapes.h"

#include <cmath>

namespace engine {

namespace {
TextMeasurer& measurer() {
  // Until another measurer is set, this estimates from the byte count: 10 bytes at size 20 give
  // 100 x 24.
  static TextMeasurer m = [](const std::string&, double size, const std::string& text, double& w, double& h) {
    w = 0.5 * size * static_cast<double>(text.size());
    h = 1.2 * size;
  };
  return m;
}
}  // namespace

// Texts made earlier keep their old size until their next setText.
void setTextMeasurer(TextMeasurer m) { measurer() = std::move(m); }

bool Circle::containsLocalPoint(double lx, double ly) const { return lx * lx + ly * ly <= radius_ * radius_; }

Text::Text(std::string text, std::string font, double size)
    : DisplayObject(NodeType::Text), text_(std::move(text)), font_(std::move(font)), size_(size) {
  measure();
}

void Text::setText(std::string t) {
  text_ = std::move(t);
  measure();
}

void Text::measure() {
  double w = 0, h = 0;
  measurer()(font_, size_, text_, w, h);
  setSize(w, h);
}

Sprite::Sprite(SpriteSheet sheet, std::vector<SpriteSequence> sequences)
    : DisplayObject(NodeType::Sprite), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
  setSize(sheet_.frameWidth, sheet_.frameHeight);
  if (!sequences_.empty()) current_ = sequences_.front();
}

// An unknown name changes nothing: the current sequence goes on as it was.
void Sprite::prepare(const std::string& name) {
  for (const auto& s : sequences_) {
    if (s.name == name) {
      current_ = s;
      frame_ = 1;
      playing_ = false;
      startedMs_ = -1;
      return;
    }
  }
}

void Sprite::play() {
  if (playing_) return;
  playing_ = true;
  startedMs_ = -1;  // taken from the next advance, so the shown frame runs its full time
}

void Sprite::pause() { playing_ = false; }

void Sprite::advance(double nowMs) {
  if (!playing_) return;
  if (startedMs_ < 0) {
    // resume from the frame being shown
    const double per = current_.count > 0 ? current_.durationMs / current_.count : 0;
    // Dates the start back so that the shown frame comes out again: frame 3 of 4 in 800 ms gives
    // nowMs - 400, and 400 / 200 is step 2, frame 3.
    startedMs_ = nowMs - per * (frame_ - 1);
    return;
  }
  if (current_.count <= 1 || current_.durationMs <= 0) {
    if (current_.loopCount > 0) {
      playing_ = false;
      if (onSpriteEvent) onSpriteEvent("end");
    }
    return;
  }
  const double per = current_.durationMs / current_.count;
  // The small addition keeps a quotient rounded to just below a whole number from showing the
  // previous frame.
  const long long step = static_cast<long long>(std::floor((nowMs - startedMs_) / per + 1e-9));
  const long long total = static_cast<long long>(current_.count) * (current_.loopCount > 0 ? current_.loopCount : 1);
  if (current_.loopCount > 0 && step >= total) {
    frame_ = current_.count;
    // Cleared before the callback, so a listener can prepare and play another sequence from inside
    // it.
    playing_ = false;
    if (onSpriteEvent) onSpriteEvent("end");
    return;
  }
  frame_ = static_cast<int>(step % current_.count) + 1;
}

}  // namespace engine
