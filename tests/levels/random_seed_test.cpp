// The random generator is seeded once per run, at start-up: building a level or passing a
// redirect screen does not start its sequence again.
#include <gtest/gtest.h>

#include "tests/levels/level_test_support.h"

namespace {

TEST(RandomSeed, ARetriedLevelGoesOnWithTheRunsSequence) {
  pvtest::TempDir dir;
  engine::RunOptions o;
  o.startScene = "game1";
  o.world = 1;
  o.level = 2;
  o.seed = 7;
  pvtest::HeadlessGame game(dir.path(), o);
  game.runFrames(2);
  ASSERT_EQ(game.sceneName(), "game1");
  engine::Random& random = game.engine().random;
  const int first = random.range(0, 1000000000);
  // the retry: the level asks for "redir1", which builds the level anew
  game.engine().scenes.gotoScene("redir1");
  for (int i = 0; i < 120 && !(game.sceneName() == "game1" && game.now() > 1000); ++i) game.runFrames(1);
  ASSERT_EQ(game.sceneName(), "game1");
  const int again = random.range(0, 1000000000);
  // seeded anew, the level would draw the same number again
  random.seed(7);
  EXPECT_EQ(random.range(0, 1000000000), first) << "the start-up seed gives the first draw";
  EXPECT_NE(again, first);
}

}  // namespace
