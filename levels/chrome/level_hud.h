#pragma once

#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/display/shapes.h"
#include "levels/chrome/chrome_values.h"

namespace pv::levels {

/// The score bar along the top of a level: a dark strip with the score and level texts,
/// the pause button at its right end and the retry button at its left.
class LevelHud {
 public:
  LevelHud(engine::Assets& assets, engine::Group* parent, const ChromeValues& values, int level);

  void setScore(long long score);
  const std::shared_ptr<engine::Group>& group() const { return group_; }
  const std::shared_ptr<engine::Text>& scoreText() const { return score_; }
  const std::shared_ptr<engine::Image>& pauseButton() const { return pause_; }
  const std::shared_ptr<engine::Image>& retryButton() const { return retry_; }

  static std::string scoreLine(long long score) { return "SCORE: " + std::to_string(score); }

 private:
  std::shared_ptr<engine::Group> group_;
  std::shared_ptr<engine::Text> score_, level_;
  std::shared_ptr<engine::Image> pause_, retry_;
};

}  // namespace pv::levels
