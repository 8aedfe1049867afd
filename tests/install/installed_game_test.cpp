// The game installed into a prefix: what lands where, and a copy of the prefix alone, with
// the build and source folders out of reach, plays a world 1 level to its win.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/install/installed_tree.h"
#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace pvtest;

/// The build installed into a fresh prefix, then moved elsewhere: only the copy is left.
class InstalledGame : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string first = dir_.path() + "/installed";
    const std::string failure = installBuildInto(first);
    ASSERT_EQ(failure, "");
    fs::copy(first, prefix(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove_all(first);
  }

  std::string prefix() const { return dir_.path() + "/moved"; }
  std::string share() const { return prefix() + "/share/pimlet-vossik"; }
  std::string scratch() const { return dir_.path(); }

  /// Runs the installed program where the build and source folders cannot be reached: in
  /// a mount namespace of its own with an empty folder laid over each, when this machine
  /// lets us make one (as root it does); else as it is. Returns the exit status; the output
  /// goes to `out`.
  int runInstalled(const std::string& args, const std::string& out) {
    const std::string program = gameEnvironment(scratch()) + " " + shellQuoted(prefix() + "/bin/pimlet-vossik") + " " + args;
    if (runShell("unshare -m true", scratch() + "/unshare.txt") != 0) {
      std::printf("note: no mount namespace here, so the build and source folders stay in sight\n");
      return runShell("cd / && " + program, out);
    }
    hidden_ = true;
    std::string hide;
    for (const std::string& f : {sourceFolder(), buildFolder()})
      hide += "{ [ ! -d " + shellQuoted(f) + " ] || mount -t tmpfs pv-hidden " + shellQuoted(f) + "; } && ";
    return runShell("unshare -m sh -c " + shellQuoted(hide + "cd / && exec env " + program), out);
  }

  TempDir dir_;
  bool hidden_ = false;
};

TEST_F(InstalledGame, ThePrefixHoldsTheProgramItsDataAndItsMenuEntry) {
  for (const char* f :
       {"bin/pimlet-vossik", "share/pimlet-vossik/data/world1/level01.json", "share/pimlet-vossik/data/world1/level23.json",
        "share/pimlet-vossik/shapes/game1physics.json", "share/pimlet-vossik/assets/IMAGES/bg.png",
        "share/pimlet-vossik/assets/enter.wav", "share/applications/pimlet-vossik.desktop"})
    EXPECT_TRUE(fs::is_regular_file(fs::path(prefix()) / f)) << f;
  EXPECT_TRUE((fs::status(prefix() + "/bin/pimlet-vossik").permissions() & fs::perms::owner_exec) != fs::perms::none);
  // the winning scripts are the tests' business, not the player's
  EXPECT_FALSE(fs::exists(share() + "/data/world1/solutions"));
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string n = std::to_string(size);
    const std::string icon = prefix() + "/share/icons/hicolor/" + n + "x" + n + "/apps/pimlet-vossik.png";
    EXPECT_EQ(pngSize(icon), std::make_pair(size, size)) << icon;
  }
  const std::string entry = fileText(prefix() + "/share/applications/pimlet-vossik.desktop");
  for (const char* line : {"Exec=pimlet-vossik", "Icon=pimlet-vossik", "Name=Pimlet Vossik", "Categories=Game;"})
    EXPECT_NE(entry.find(line), std::string::npos) << line;
}

TEST_F(InstalledGame, ACopyOfThePrefixAloneFindsItsOwnDataAndWinsAWorld1Level) {
  // the level's winning script, taken out of the source folder before that is hidden
  const std::string script = scratch() + "/w1-l05.script";
  fs::copy_file(sourceFolder() + "/levels/data/world1/solutions/w1-l05.script", script);

  const std::string help = scratch() + "/help.txt";
  ASSERT_EQ(runInstalled("--help", help), 0) << fileText(help);
  const std::string said = fileText(help);
  EXPECT_NE(said.find(share() + "  (beside the program, used now)"), std::string::npos) << said;
  EXPECT_NE(said.find(share() + "/assets  (beside the program, used now)"), std::string::npos) << said;
  if (hidden_) {
    // the folders compiled into the program are not there for it, so it does not ask them
    EXPECT_EQ(said.find(sourceFolder() + "/levels"), std::string::npos) << said;
    EXPECT_EQ(said.find(buildFolder() + "/assets"), std::string::npos) << said;
  }

  const std::string data = scratch() + "/progress", events = scratch() + "/events.jsonl", out = scratch() + "/run.txt";
  const int status = runInstalled("--headless --start game1 --world 1 --level 5 --script " + shellQuoted(script) +
                                      " --data-dir " + shellQuoted(data) + " --events " + shellQuoted(events),
                                  out);
  ASSERT_EQ(status, 0) << fileText(out);
  EXPECT_EQ(fileText(out), "") << "the installed game reported a missing file";

  long long stored = -1;
  bool lost = false, levelShown = false;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const json e = json::parse(line);
    if (e["ev"] == "scene" && e["name"] == "game1") levelShown = true;
    if (e["ev"] == "store" && e["key"] == "World1x5") stored = e["value"].get<long long>();
    if (e["ev"] == "sound" && e["file"] == "lose.mp3") lost = true;
  }
  EXPECT_TRUE(levelShown);
  EXPECT_FALSE(lost);
  EXPECT_GE(stored, 6000) << "no winning score stored";
  EXPECT_EQ(readBoxFile(data, "scores").at("World1x5"), stored);
}

TEST_F(InstalledGame, ACopyThatLostItsLevelsSaysWhereItLookedAndStops) {
  fs::remove_all(share() + "/data");
  const std::string progress = scratch() + "/progress", out = scratch() + "/run.txt";
  const int status = runInstalled("--headless --data-dir " + shellQuoted(progress), out);
  if (!hidden_) GTEST_SKIP() << "the build's own levels are in sight here";
  EXPECT_EQ(status, 2);
  EXPECT_EQ(fileText(out), "pimlet-vossik: cannot find the game's levels (looked in " + share() +
                               "); name them with --data DIR\n");
  EXPECT_FALSE(fs::exists(progress));
}

}  // namespace
