/*
 * Draws the score bar into a group of its own under the parent; after that only the score text
 * changes, through the same scoreLine that formats the starting zero. The two buttons get no tap
 * here, so whoever holds the accessors has to attach them.
 */
#include "levels/chrome/level_hud.h"

#include "engine/display/factory.h"

namespace pv::levels {

LevelHud::LevelHud(engine::Assets& assets, engine::Group* parent, const ChromeValues& values, int level) {
  group_ = engine::newGroup(parent);
  // Rectangles are placed by their centre, so this one covers x 0 to 480 and y 0 to 40.
  auto strip = engine::newRect(group_.get(), 240, 20, 480, 40);
  strip->fill = {0, 0, 0, 255};
  strip->setAlpha(0.5);
  score_ = engine::newText(group_.get(), scoreLine(0), values.hudScoreX, 20, "Helvetica", 17);
  level_ = engine::newText(group_.get(), values.hudLevelLabel + std::to_string(level), values.hudLevelX, 20,
                           "Helvetica", 17);
  pause_ = engine::newImage(assets, group_.get(), "IMAGES/pause.png", 30, 30);
  pause_->setPosition(460, 20);
  retry_ = engine::newImage(assets, group_.get(), "IMAGES/retrybut.png", 30, 30);
  retry_->setPosition(20, 20);
}

void LevelHud::setScore(long long score) { score_->setText(scoreLine(score)); }

}  // namespace pv::levels
