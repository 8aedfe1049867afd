// Where the game binary finds its levels, pictures and sounds and keeps the player's
// progress, and what it says about it: --version, --help, --data and bad folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/install/installed_tree.h"
#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using namespace pvtest;

// Runs the built game binary through the shell and checks its exit status and printed text. Each
// test makes its own temporary folder, hands arguments and sometimes environment settings to
// runBuilt, and searches the text that comes back. Where a test names a progress folder, that
// folder must still be absent afterwards, which shows that printing help or refusing to start
// writes no progress.
struct Said {
  int status = -1;
  std::string out;
};

// The env text goes in front of the command as shell assignments, so it reaches this run alone. It
// and args are pasted in as they are, so callers must quote any path inside them. The dummy SDL
// drivers let the game run without a screen or sound device.
Said runBuilt(const std::string& args, const TempDir& work, const std::string& env = "") {
  const std::string out = work.path() + "/out.txt";
  Said s;
  s.status = runShell(env + " SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + shellQuoted(gameBinary()) + " " + args, out);
  s.out = fileText(out);
  return s;
}

TEST(GameFolders, VersionPrintsTheNameAndVersionAlone) {
  TempDir work;
  const Said s = runBuilt("--version", work);
  EXPECT_EQ(s.status, 0);
  // regex_match has to cover the whole output, so "pimlet-vossik 1.2\n" passes while an extra line
  // or a missing newline fails.
  EXPECT_TRUE(std::regex_match(s.out, std::regex("pimlet-vossik [0-9]+\\.[0-9]+(\\.[0-9]+)?\n"))) << s.out;
}

TEST(GameFolders, HelpSaysWhereTheGameLooksAndWhichFolderItUses) {
  TempDir work;
  const std::string progress = work.path() + "/progress";
  const Said s = runBuilt("--help --data-dir " + shellQuoted(progress), work);
  ASSERT_EQ(s.status, 0);
  const std::vector<std::string> lines = {
      "--data DIR", "--version",
      // a program in build/ has no share/ folder beside it, so the build's own are used
      "share/pimlet-vossik  (beside the program, not there)",
      sourceFolder() + "/levels  (the source tree of this build, used now)",
      buildFolder() + "/assets  (the asset tree of this build, used now)",
      "settings.json are kept in (--data-dir DIR):\n  " + progress + "\n",
  };
  for (const std::string& line : lines)
    EXPECT_NE(s.out.find(line), std::string::npos) << line << "\nin:\n" << s.out;
  EXPECT_FALSE(fs::exists(progress)) << "--help wrote the progress folder";
}

TEST(GameFolders, AFolderNamedWithDataIsTheOnlyOneAsked) {
  TempDir work;
  const std::string mine = work.path() + "/mine";
  // An empty data/ subfolder is enough for help to report the folder as used.
  fs::create_directories(mine + "/data");
  const Said s = runBuilt("--help --data " + shellQuoted(mine), work);
  EXPECT_NE(s.out.find(mine + "  (--data, used now)"), std::string::npos) << s.out;
  // The build's own source tree must drop out of the list: --data replaces the search instead of
  // adding a place to it.
  EXPECT_EQ(s.out.find("the source tree of this build"), std::string::npos) << s.out;
}

TEST(GameFolders, AFolderThatIsNotThereOrHoldsTheWrongThingsStopsTheRunWithOneLine) {
  TempDir work;
  const std::string empty = work.path() + "/empty", missing = work.path() + "/missing";
  fs::create_directories(empty);
  struct Case {
    std::string env, args, says;
  };
  const std::vector<Case> cases = {
      {"", "--data " + shellQuoted(missing), "--data names \"" + missing + "\", which is not a folder"},
      {"", "--data " + shellQuoted(empty), "--data names \"" + empty + "\", which holds no data/ folder"},
      {"PV_LEVELS_DIR=" + shellQuoted(empty), "", "PV_LEVELS_DIR names \"" + empty + "\", which holds no data/ folder"},
      {"", "--assets " + shellQuoted(missing), "--assets names \"" + missing + "\", which is not a folder"},
  };
  for (const Case& c : cases) {
    // The path is the same for each case, so a folder left by one case also fails those after it.
    const std::string progress = work.path() + "/progress";
    const Said s = runBuilt("--headless --data-dir " + shellQuoted(progress) + " " + c.args, work, c.env);
    EXPECT_EQ(s.status, 2) << c.args;
    EXPECT_NE(s.out.find(c.says), std::string::npos) << s.out;
    // Counting newlines checks that the message is the only output and that it ends its line.
    EXPECT_EQ(std::count(s.out.begin(), s.out.end(), '\n'), 1) << s.out;
    EXPECT_FALSE(fs::exists(progress)) << "something was written for " << c.env << c.args;
  }
}

}  // namespace
