// A world played through from one fresh data folder, as a player unlocks it: every
// slot's stored winning play, replayed by the game binary one slot after another (its rocket
// courses in their slots), then the world's level grid as the player finds it afterwards.
// The run goes as far as the slots have a layout and a winning script, so it covers more of
// a world as its levels are laid out; world 1, whole, shows the grid of a finished world.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/scores.h"
#include "game/slot_plan.h"
#include "game/star_rating.h"
#include "shell/selectlevel.h"
#include "tests/levels/binary_play.h"
#include "tests/levels/world1_script_replay.h"
#include "tests/support/headless_game.h"

namespace {

using nlohmann::json;
using pvtest::BinaryRun;

/// What one slot's cell of the grid shows: its tile, and the padlock, stars and number on it.
struct Cell {
  std::string tile;
  bool takesTaps = false;
  double padlockAlpha = -1, starAlpha = -1, numberAlpha = -1;
  std::string starPicture;
};

bool inCell(const json& n, int slot) {
  // the goal tile sits a little lower when the smiling pimlet peeks from behind it
  return std::abs(n["x"].get<double>() - pv::LevelGrid::cellX(slot)) < 0.5 &&
         std::abs(n["y"].get<double>() - pv::LevelGrid::cellY(slot)) <= 10.5;
}

std::map<int, Cell> cellsOf(const json& grid) {
  std::map<int, Cell> cells;
  for (int slot = 1; slot <= pv::scores::kSlots; ++slot) {
    Cell& c = cells[slot];
    for (const json& n : pvtest::findNodes(grid, [&](const json& n) { return inCell(n, slot); })) {
      const std::string image = n.value("image", "");
      if (image.rfind("IMAGES/level", 0) == 0 || image == "IMAGES/banana.png") {
        c.tile = image;
        c.takesTaps = n["touch"].get<bool>();
      } else if (image == "IMAGES/padlock.png") {
        c.padlockAlpha = n["alpha"];
      } else if (image.rfind("IMAGES/star", 0) == 0) {
        c.starAlpha = n["alpha"];
        c.starPicture = image;
      } else if (n["type"] == "text" && n["text"] == std::to_string(slot)) {
        c.numberAlpha = n["alpha"];
      }
    }
  }
  return cells;
}

class WorldPlayedThrough : public ::testing::TestWithParam<int> {
 protected:
  pvtest::TempDir dir;
  std::string data() const { return dir.path() + "/data"; }
  BinaryRun run(const std::string& scene, int slot, const std::string& script, const std::string& tag) const {
    return BinaryRun{scene, GetParam(), slot, script, data(), dir.path(), tag};
  }
};

TEST_P(WorldPlayedThrough, TheGridOpensEveryWonSlotAndTheNextOneAndLocksTheRest) {
  const int world = GetParam();
  const std::string progressKey = pv::scores::progressKey(world);

  // ---- every slot that can be played, in order, into the same data folder ----
  std::map<int, long long> won;  // slot -> its stored best
  int progress = 1;
  for (int slot = 1; slot <= pv::slots::kLastSlot && pvtest::slotPlayable(world, slot); ++slot) {
    const BinaryRun play = run(pv::levelSceneFor(world, slot), slot, pvtest::readFile(pvtest::slotScriptFile(world, slot)),
                               "slot" + std::to_string(slot));
    const pvtest::BinaryResult r = pvtest::runBinary(play);
    ASSERT_TRUE(r.exitedCleanly) << "world " << world << ", slot " << slot << ":\n" << r.errors;
    const long long best = r.storedAfterStart(pv::scores::bestKey(world, slot));
    ASSERT_GE(best, 0) << "world " << world << ", slot " << slot << ": its winning script stored no win after slots 1 to "
                       << slot - 1;
    won[slot] = best;
    if (pv::isBonusSlot(slot)) {
      EXPECT_EQ(r.storedAfterStart(progressKey), -1) << "the rocket course of slot " << slot << " moved the progress on";
    } else {
      progress = pv::unlockedAfter(slot);
      EXPECT_EQ(r.storedAfterStart(progressKey), progress) << "winning slot " << slot;
    }
  }
  ASSERT_FALSE(won.empty()) << "world " << world << " has no playable slot 1";
  std::printf("world %d: played slots 1 to %d; its progress is now %d\n", world, won.rbegin()->first, progress);
  EXPECT_EQ(pvtest::readBoxFile(data(), "scores").at(progressKey), progress);

  // ---- the grid, as the player opens it next ----
  BinaryRun look = run("selectlevel", 1, "", "grid");
  look.script = "at 1000 dump " + pvtest::runFile(look, "grid.json") + "\n";
  ASSERT_TRUE(pvtest::runBinary(look).exitedCleanly);
  const json grid = pvtest::readJsonFile(pvtest::runFile(look, "grid.json"));
  ASSERT_TRUE(grid.is_object()) << "no dump of the grid";
  const std::map<int, Cell> cells = cellsOf(grid);

  for (int slot = 1; slot <= pv::scores::kSlots; ++slot) {
    SCOPED_TRACE("world " + std::to_string(world) + ", slot " + std::to_string(slot));
    const Cell& c = cells.at(slot);
    if (slot == pv::scores::kSlots) {
      EXPECT_EQ(c.tile, "IMAGES/banana.png");
      EXPECT_FALSE(c.takesTaps);
      continue;
    }
    const bool bonus = pv::isBonusSlot(slot);
    if (slot > progress) {  // locked
      EXPECT_EQ(c.tile, bonus ? "IMAGES/levelpurple.png" : "IMAGES/levelgrey.png");
      EXPECT_FALSE(c.takesTaps);
      EXPECT_EQ(c.padlockAlpha, 1);
      EXPECT_EQ(c.starAlpha, 0);
      continue;
    }
    EXPECT_TRUE(c.takesTaps);
    EXPECT_EQ(c.padlockAlpha, 0);
    EXPECT_EQ(c.numberAlpha, 1);
    if (const auto w = won.find(slot); w != won.end()) {  // won: its stars
      EXPECT_EQ(c.tile, bonus ? (w->second > 0 ? "IMAGES/levelbonus.png" : "IMAGES/levelpurple.png") : "IMAGES/levelblue.png");
      EXPECT_EQ(c.starAlpha, bonus && w->second == 0 ? 0 : 1);
      if (!bonus || w->second > 0) {
        EXPECT_EQ(c.starPicture, pv::starPicture(pv::StarRating(w->second)));
      }
    } else {  // open and not won yet: the next slot, or a rocket course passed by
      EXPECT_EQ(c.tile, bonus ? "IMAGES/levelpurple.png" : "IMAGES/levelblue.png");
      EXPECT_EQ(c.starAlpha, 0);
    }
  }
  if (progress < pv::scores::kSlots) {
    EXPECT_EQ(cells.at(progress).tile, pv::isBonusSlot(progress) ? "IMAGES/levelpurple.png" : "IMAGES/levelblue.png");
    EXPECT_EQ(won.count(progress), 0u) << "the next slot after the last won one";
  }
  // Once the last slot is won, the world's smiling pimlet peeks from behind the goal.
  const std::string smile = "IMAGES/pimletsmile" + std::to_string(world) + ".png";
  EXPECT_EQ(pvtest::nodesWithImage(grid, smile).size(), progress == pv::scores::kSlots ? 1u : 0u);

  // ---- a tap on each tile: an open one starts its slot, a locked one does nothing ----
  for (int slot = 1; slot <= pv::scores::kSlots; ++slot) {
    char tap[64];
    std::snprintf(tap, sizeof tap, "at 1000 tap %g %g\nat 1300 quit\n", pv::LevelGrid::cellX(slot), pv::LevelGrid::cellY(slot));
    const pvtest::BinaryResult r = pvtest::runBinary(run("selectlevel", 1, tap, "tap" + std::to_string(slot)));
    ASSERT_TRUE(r.exitedCleanly) << r.errors;
    const std::vector<std::string> expected =
        slot <= progress && slot != pv::scores::kSlots
            ? std::vector<std::string>{"selectlevel", pv::gridSceneFor(world, slot)}
            : std::vector<std::string>{"selectlevel"};
    EXPECT_EQ(r.scenes(), expected) << "world " << world << ": a tap on slot " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldPlayedThrough, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& p) { return "World" + std::to_string(p.param); });

}  // namespace
