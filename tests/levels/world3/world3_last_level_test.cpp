// Winning slot 23 of world 3, the world's last level, ends the world with the fireworks: the
// stored winning play replayed by the game binary sounds the fanfare on channel 4 two seconds
// after the win, where the win of the slot before it does not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/levels/world1_script_replay.h"
#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Ending {
  int level;
  bool fireworks;
};

/// Replays the level's winning script and tells whether the fanfare of the fireworks sounded.
bool fanfareAfterWinning(int level, bool& won) {
  const std::string script = pvtest::worldScript(3, level);
  pvtest::TempDir dir;
  const std::string events = dir.path() + "/events.jsonl";
  const std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + pvtest::gameBinary() +
                          "' --headless --start game3 --world 3 --level " + std::to_string(level) + " --script '" +
                          script + "' --data-dir '" + dir.path() + "/data' --events '" + events + "' --until 30000 2>'" +
                          dir.path() + "/err.txt'";
  const int rc = std::system(cmd.c_str());
  won = WIFEXITED(rc) && WEXITSTATUS(rc) == 0;
  bool fanfare = false, stored = false;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const json e = json::parse(line);
    if (e["ev"] == "store" && e["key"] == "World3x" + std::to_string(level)) stored = true;
    if (e["ev"] == "sound" && e["file"] == "fanfare.mp3" && e["channel"] == 4) fanfare = true;
  }
  won = won && stored;
  return fanfare;
}

TEST(World3LastLevel, WinningSlot23EndsTheWorldWithTheFireworks) {
  const Ending endings[] = {{23, true}, {22, false}};
  for (const Ending& e : endings) {
    if (!fs::exists(pvtest::worldScript(3, e.level))) GTEST_SKIP() << "level " << e.level << " has no winning play yet";
    bool won = false;
    EXPECT_EQ(fanfareAfterWinning(e.level, won), e.fireworks) << "level " << e.level;
    EXPECT_TRUE(won) << "level " << e.level << " was not won";
  }
}

}  // namespace
