// The end of a world: winning its last slot with the stored winning play, replayed by the
// game binary, brings the end screen of the world, "World complete!" with the fanfare and
// the fireworks, and no way on but the menu.
#include <gtest/gtest.h>

#include <string>

#include "game/scores.h"
#include "game/slot_plan.h"
#include "tests/levels/binary_play.h"
#include "tests/levels/world1_script_replay.h"
#include "tests/support/headless_game.h"

namespace {

using nlohmann::json;

constexpr long long kFanfareAfterMs = 2000;  // after the win
constexpr long long kFrameMs = 34;           // a frame, rounded up

/// The visible sparks and rockets of the fireworks: 3 x 3 squares.
std::size_t sparksIn(const json& tree) {
  return pvtest::findNodes(tree, [](const json& n) {
           return n["type"] == "rect" && n["width"] == 3 && n["height"] == 3 && n["visible"] == true && n["alpha"] > 0;
         }).size();
}

bool shows(const json& tree, const std::string& image) {
  return !pvtest::findNodes(tree, [&](const json& n) { return n.value("image", "") == image && n["visible"] == true; })
              .empty();
}

class LastSlot : public ::testing::TestWithParam<int> {};

TEST_P(LastSlot, WinningItShowsTheFireworks) {
  const int world = GetParam(), slot = pv::slots::kLastSlot;
  if (!pvtest::slotPlayable(world, slot))
    GTEST_SKIP() << "world " << world << " has no slot " << slot << " to win yet (" << pvtest::slotLayoutFile(world, slot)
                 << " with " << pvtest::slotScriptFile(world, slot) << ")";
  pvtest::TempDir dir;
  const std::string script = pvtest::readFile(pvtest::slotScriptFile(world, slot));

  // The play as stored, to learn when it wins.
  pvtest::BinaryRun play{pv::levelSceneFor(world, slot), world, slot, script, dir.path() + "/first", dir.path(), "play"};
  play.untilMs = pvtest::lastScriptMs(script) + 6000;
  const pvtest::BinaryResult first = pvtest::runBinary(play);
  ASSERT_TRUE(first.exitedCleanly) << first.errors;
  long long wonAt = -1;
  for (const json& e : first.eventsOf("store"))
    if (e["key"] == pv::scores::bestKey(world, slot) && e["t"].get<long long>() > 0) wonAt = e["t"];
  ASSERT_GT(wonAt, 0) << "the winning script of world " << world << ", slot " << slot << " does not win";

  // The same play again, looking just before the fanfare and well into the fireworks.
  pvtest::BinaryRun look = play;
  look.tag = "look";
  look.dataDir = dir.path() + "/second";
  look.untilMs = -1;
  const long long before = wonAt + kFanfareAfterMs - 2 * kFrameMs, during = wonAt + kFanfareAfterMs + 2300;
  look.script += "at " + std::to_string(before) + " dump " + pvtest::runFile(look, "before.json") + "\n";
  look.script += "at " + std::to_string(during) + " dump " + pvtest::runFile(look, "during.json") + "\n";
  look.script += "at " + std::to_string(during + 100) + " quit\n";
  const pvtest::BinaryResult second = pvtest::runBinary(look);
  ASSERT_TRUE(second.exitedCleanly) << second.errors;

  long long fanfareAt = -1;
  for (const json& s : second.eventsOf("sound"))
    if (s["file"] == "fanfare.mp3" && s["channel"] == 4) fanfareAt = s["t"];
  EXPECT_NEAR(fanfareAt, wonAt + kFanfareAfterMs, kFrameMs) << "the fanfare on channel 4";

  const json beforeTree = pvtest::readJsonFile(pvtest::runFile(look, "before.json"));
  const json duringTree = pvtest::readJsonFile(pvtest::runFile(look, "during.json"));
  ASSERT_TRUE(beforeTree.is_object() && duringTree.is_object()) << "no dumps of the end screen";
  EXPECT_EQ(sparksIn(beforeTree), 0u) << "fireworks before the fanfare";
  EXPECT_GT(sparksIn(duringTree), 40u) << "bursts and fountains";
  for (const json* tree : {&beforeTree, &duringTree}) {
    EXPECT_TRUE(shows(*tree, "IMAGES/complete.png"));
    EXPECT_TRUE(shows(*tree, "IMAGES/butmenu.png"));
    EXPECT_FALSE(shows(*tree, "IMAGES/butnext.png")) << "there is no next slot";
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, LastSlot, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& p) { return "World" + std::to_string(p.param); });

}  // namespace
