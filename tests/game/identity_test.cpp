// The identity the game hands the engine: its name and the ranges of --world and --level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/options.h"
#include "game/identity.h"

namespace {

bool accepts(std::vector<std::string> args) {
  args.insert(args.begin(), "pimlet-vossik");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  std::string err;
  return engine::parseCommandLine(static_cast<int>(argv.size()), argv.data(), err, pv::gameIdentity()).has_value();
}

TEST(GameIdentity, TheCommandLineTakesTheGamesWorldsAndSlots) {
  EXPECT_TRUE(accepts({"--world", "3", "--level", "24"}));
  EXPECT_FALSE(accepts({"--world", "4"}));
  EXPECT_FALSE(accepts({"--level", "25"}));
  EXPECT_EQ(engine::usageText(pv::gameIdentity()).rfind("usage: pimlet-vossik ", 0), 0u);
}

}  // namespace
