/*
 * Draws the level grid of the current world and starts the slot the player taps. The constructor
 * reads the sound option, the progress and the best scores once, and addTile turns them into a
 * picture stack for each slot. A tap goes through gotoLevel, which stores the slot in the shared
 * state and changes scene.
 */
#include "shell/selectlevel.h"

#include <string>

#include "engine/app/engine.h"
#include "shell/level_tile.h"
#include "game/scores.h"
#include "game/slot_plan.h"
#include "game/star_rating.h"
#include "game/stored_values.h"

namespace pv {

namespace {
constexpr double kTileW = 50, kTileH = 40;
constexpr double kPadlockSize = 30;
constexpr double kSmileSize = 50, kSmileTilt = 10, kGoalShift = 10;
constexpr double kNumberRise = 8, kNumberSize = 15;
}  // namespace

LevelGrid::LevelGrid(engine::Engine& engine, GameState& game) : Scene(engine), game_(game), world_(game.myWorld) {
  game_.unloadMe = [] {};
  const engine::Box& box = engine.store.box(scores::kBox);
  soundOn_ = box.getBool(scores::kSoundOn, true);
  const long long progress = scores::storedProgress(box, scores::progressKey(world_));

  engine::Group* g = group().get();
  const std::string w = std::to_string(world_);
  newImage(g, "IMAGES/world" + w + "bg.jpg", 480, 320)->setPosition(240, 160);
  newImage(g, "IMAGES/world" + w + "title.png", 480, 50)->setPosition(240, 40);
  auto back = newImage(g, "IMAGES/back.png", 50, 50);
  back->setPosition(40, 40);
  back->addTapListener([this](const engine::TapEvent&) {
    GoBack();
    return true;
  });
  for (int slot = 1; slot <= scores::kSlots; ++slot)
    addTile(g, slot, progress, scores::storedBest(box, scores::bestKey(world_, slot)));
}

// Pictures created later lie on top, so the order here matters: smile, tile, padlock, star,
// number.
void LevelGrid::addTile(engine::Group* parent, int slot, long long progress, long long best) {
  const TileLook look = lookOfTile(slot, progress, best);
  const double x = cellX(slot), y = cellY(slot);

  if (look.smile) {
    // Slot 23 is won: the world's pimlet grins from behind the banana, tilted.
    auto smile = newImage(parent, "IMAGES/pimletsmile" + std::to_string(world_) + ".png", kSmileSize, kSmileSize);
    // In the bottom row y is 280, so the smile sits at 270 and the tile at 290. The 20 between
    // them lets the face show above the tile.
    smile->setPosition(x, y - kGoalShift);
    smile->setRotation(kSmileTilt);
  }
  auto tile = newImage(parent, "IMAGES/" + look.tile + ".png", kTileW, kTileH);
  tile->setPosition(x, look.smile ? y + kGoalShift : y);
  // A tile that takes no taps gets no listener at all. The slot is captured by value, since the
  // listener outlives this call.
  if (look.taps)
    tile->addTapListener([this, slot](const engine::TapEvent&) {
      gotoLevel(slot);
      return true;
    });
  // The padlock, the stars and the number take no taps: a tap on them reaches the tile.
  auto padlock = newImage(parent, "IMAGES/padlock.png", kPadlockSize, kPadlockSize);
  padlock->setPosition(x, y);
  // The padlock, star and number are created for every tile; alpha alone decides whether they
  // show.
  padlock->setAlpha(look.padlock ? 1 : 0);
  auto star = newImage(parent, starPicture(look.stars), kTileW, kTileH);
  star->setPosition(x, y);
  star->setAlpha(look.star ? 1 : 0);
  auto number = engine::newText(parent, std::to_string(slot), x, y - kNumberRise, "Helvetica", kNumberSize);
  number->setAlpha(look.number ? 1 : 0);
}

void LevelGrid::gotoLevel(int slot) {
  // Stopping every channel has to come before the click, or it would cut the click off too.
  engine().audio.stop(-1);  // the menu music ends here
  clickIfSound();
  // Set before the scene change, because "redir1" later reads the slot from here.
  game_.myLevel = slot;
  gotoScene(gridSceneFor(world_, slot));
}

void LevelGrid::GoBack() {
  gotoScene("selectworld");
  clickIfSound();  // the menu music plays on
}

void LevelGrid::clickIfSound() {
  if (soundOn_) engine().audio.play(game_.sounds.click, 2);
}

}  // namespace pv
