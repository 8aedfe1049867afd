// The game binary from the outside: its command line, event log, dumps, screenshots, and
// how it copes with bad input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/picture_bombs.h"
#include "tests/support/headless_game.h"

using namespace pvtest;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// What one run left behind. A status of -1 stands for a run with no normal exit and matches no
// status the tests expect.
struct Outcome {
  int status = -1;
  std::string err;
};

// Reads the bytes unchanged, which the PNG and damaged-box checks rely on. A file that cannot be
// opened gives an empty string, so the caller's own expectation fails.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs the binary through the shell and waits for it. The dummy SDL drivers remove the need for a
// screen or sound device. `args` is pasted in as it stands, so callers put single quotes around
// their paths. Each run overwrites stderr.txt in `workDir`.
Outcome runGame(const std::string& args, const std::string& workDir) {
  const std::string errFile = workDir + "/stderr.txt";
  const std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + gameBinary() + "' " + args + " 2>'" + errFile + "'";
  const int rc = std::system(cmd.c_str());
  Outcome r;
  // std::system returns a wait status, not an exit code, so it has to be unpacked.
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.err = slurp(errFile);
  return r;
}

// The log holds one JSON value per line. A malformed line makes json::parse throw, which fails the
// test.
std::vector<json> readEvents(const std::string& path) {
  std::vector<json> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(json::parse(line));
  return out;
}

// Counts newline characters, so a last line without one is not counted.
int lines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

}  // namespace

TEST(GameBinary, AHeadlessRunLogsStartUpTheMenuAndItsMusic) {
  TempDir work;
  const std::string data = work.path() + "/D", events = work.path() + "/E";
  Outcome r = runGame("--headless --data-dir '" + data + "' --events '" + events + "' --until 3000", work.path());
  ASSERT_EQ(r.status, 0) << r.err;
  auto ev = readEvents(events);
  // Start-up on an empty folder stores four options and three progress keys, then 3 x 24 = 72 best
  // scores. These 79 events take indices 0 to 78, which puts the save at 79 and the first scene at
  // 80.
  ASSERT_GE(ev.size(), 7u + 72u + 4u);
  EXPECT_EQ(ev[0], (json{{"t", 0}, {"ev", "store"}, {"box", "scores"}, {"key", "HelperOn"}, {"value", false}}));
  EXPECT_EQ(ev[79]["ev"], "save");
  EXPECT_EQ(ev[80], (json{{"t", 0}, {"ev", "scene"}, {"name", "mainmenu"}}));
  bool music = false;
  // If the file is played more than once, the last play decides.
  for (const auto& e : ev)
    if (e["ev"] == "sound" && e["file"] == "music.mp3")
      music = e["channel"] == 1 && e["loops"] == -1 && e["fadein"] == 500;
  EXPECT_TRUE(music);

  // a second run on the same folder writes no key but saves
  Outcome again = runGame("--headless --data-dir '" + data + "' --events '" + events + "' --until 100", work.path());
  ASSERT_EQ(again.status, 0) << again.err;
  // Both runs name the same log file, so a count of zero stores also shows that the second run
  // replaced the log instead of adding to it.
  ev = readEvents(events);
  int stores = 0, saves = 0;
  for (const auto& e : ev) {
    stores += e["ev"] == "store";
    saves += e["ev"] == "save";
  }
  // Defaults are written only for absent keys, but start-up saves the box whether or not anything
  // was written.
  EXPECT_EQ(stores, 0);
  EXPECT_EQ(saves, 1);
}

TEST(GameBinary, ScriptedDumpsAndScreenshotsAreWritten) {
  TempDir work;
  const std::string script = work.path() + "/s.script";
  // The temporary stream closes at the end of the statement, so the script is complete on disk
  // before the game reads it.
  std::ofstream(script) << "at 3000 dump " << work.path() << "/menu.json\nat 3000 shot " << work.path()
                        << "/menu.png\n";
  // No --until here: the run has to end by itself once the script is done, or std::system would
  // never return.
  Outcome r = runGame("--headless --data-dir '" + work.path() + "/D' --script '" + script + "'", work.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const json d = json::parse(slurp(work.path() + "/menu.json"));
  auto play = nodesWithImage(d, "IMAGES/play.png");
  // An ASSERT, because the next lines index play[0].
  ASSERT_EQ(play.size(), 1u);
  EXPECT_EQ(play[0]["sx"], 180);
  EXPECT_EQ(play[0]["sy"], 130);
  const std::string png = slurp(work.path() + "/menu.png");
  ASSERT_GT(png.size(), 1000u);
  // Byte 0 of a PNG signature is not a letter; the letters "PNG" follow at bytes 1 to 3.
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST(GameBinary, BadOptionsAndMalformedScriptsExitWithStatusTwoBeforeWritingAnything) {
  TempDir work;
  const std::string bad = work.path() + "/bad.script";
  std::ofstream(bad) << "at 100 tap 10 10\nat 200 tap ten 10\n";
  struct Case {
    std::string args;
    std::string says;
  };
  const std::string hex = work.path() + "/hex.script", nul = work.path() + "/nul.script";
  // C number parsing would read 0x1p4 as 16; the script reader has to refuse it.
  std::ofstream(hex) << "at 100 tap 0x1p4 5\n";
  // The zero byte is streamed as a std::string because a C string literal would end there and lose
  // the rest of the line.
  std::ofstream(nul, std::ios::binary) << "at 100 tap 10 10\nat 200 tap 10 10" << std::string(1, '\0') << "junk\n";
  // Each case pairs arguments with a piece of the expected message. "+100" and " 100" are forms
  // that the C library's number parsing accepts, so they show that the option is checked more
  // strictly.
  for (const Case& c : {Case{"--headless --frobnicate", "unknown option \"--frobnicate\""},
                        Case{"--headless --until", "--until needs a value"},
                        Case{"--headless --until +100", "--until takes a whole number"},
                        Case{"--headless --until ' 100'", "--until takes a whole number"},
                        Case{"--headless --start nosuch", "--start names no scene of the game: \"nosuch\""},
                        Case{"--headless --script '" + work.path() + "'", "is a folder, not a file"},
                        Case{"--headless --script '" + hex + "'", "hex.script:1:"},
                        Case{"--headless --script '" + nul + "'", "nul.script:2: the line holds the control character 0x00"},
                        Case{"--headless --script '" + bad + "'", "bad.script:2:"},
                        Case{"--headless --events '" + work.path() + "/no/such/events.jsonl'", "cannot write the event log"}}) {
    const std::string data = work.path() + "/D";
    // The case's arguments come last. Where a case brings its own --events, the option appears
    // twice, and the expected message shows that the later path counts.
    Outcome r = runGame("--data-dir '" + data + "' --events '" + work.path() + "/E' " + c.args, work.path());
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("pimlet-vossik: "), std::string::npos) << r.err;
    // The cases share these two paths, so a folder or log created by one would also fail the cases
    // after it.
    EXPECT_FALSE(fs::exists(data)) << c.args;
    EXPECT_FALSE(fs::exists(work.path() + "/E")) << c.args;
  }
}

TEST(GameBinary, AShotOrDumpThatCannotBeWrittenIsReportedWithItsScriptLine) {
  TempDir work;
  const std::string script = work.path() + "/out.script";
  // Two outputs that cannot be written come before one that can, so the test sees both reports and
  // that the script continues after them.
  std::ofstream(script) << "at 500 dump " << work.path() << "/no/such/folder/menu.json\n"
                        << "at 600 shot " << work.path() << "/no/such/folder/menu.png\n"
                        << "at 700 dump " << work.path() << "/menu.json\n";
  Outcome r = runGame("--headless --data-dir '" + work.path() + "/D' --script '" + script + "'", work.path());
  // Status 1 marks a run that started and had failures, apart from the 2 for input refused before
  // the start.
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("out.script:1: the display dump \"" + work.path() + "/no/such/folder/menu.json\" was not written"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("out.script:2: the screenshot \"" + work.path() + "/no/such/folder/menu.png\" was not written"),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(fs::exists(work.path() + "/menu.json"));  // the run went on
}

TEST(GameBinary, ADamagedBoxIsKeptAsideAndTheGameStartsFromDefaults) {
  TempDir work;
  const std::string data = work.path() + "/D";
  fs::create_directories(data);
  std::string junk(4096, '\0');
  // The fixed seed gives the same junk on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (auto& ch : junk) ch = static_cast<char>(rng());
  std::ofstream(data + "/scores.sqlite", std::ios::binary) << junk;

  Outcome r = runGame("--headless --data-dir '" + data + "' --until 500", work.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(lines(r.err), 1) << r.err;
  EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
  bool kept = false;
  // rfind with position 0 tests for a prefix, so any ending after "damaged" is accepted. The kept
  // file must equal the junk byte for byte.
  for (const auto& f : fs::directory_iterator(data))
    if (f.path().filename().string().rfind("scores.sqlite.damaged", 0) == 0) kept = slurp(f.path().string()) == junk;
  EXPECT_TRUE(kept);
  // The new box holds the full set of defaults: 7 options and progress keys plus 72 best scores.
  EXPECT_EQ(readBoxFile(data, "scores").size(), 7u + 72u);
}

TEST(GameBinary, AMissingPictureOrAPictureBombIsReportedOnceByNameAndTheGameRuns) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    std::string says;
  };
  const Case cases[] = {
      {"missing", [](const fs::path& f) { fs::remove(f); }, "\"IMAGES/title.png\""},
      // a 69-byte file that claims 20000 x 20000: refused before it is decoded
      {"bomb", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << pngBomb(20000, 20000); },
       "title.png (it claims 20000 x 20000 pixels, more than 4096 x 4096)"},
  };
  // Every case spoils its own copy of the assets, leaving the shared test assets and the other
  // case untouched.
  for (const Case& c : cases) {
    TempDir work;
    const std::string assets = work.path() + "/assets";
    fs::copy(testAssets(), assets, fs::copy_options::recursive);
    // Both files of the title picture are spoiled, so neither can stand in for the other.
    for (const char* f : {"IMAGES/title.png", "IMAGES/title@2.png"}) c.spoil(fs::path(assets) / f);
    const std::string script = work.path() + "/s.script";
    std::ofstream(script) << "at 3000 shot " << work.path() << "/menu.png\n";
    Outcome r = runGame("--headless --data-dir '" + work.path() + "/D' --assets '" + assets + "' --script '" + script + "'",
                        work.path());
    ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
    // One line is expected although two files were spoiled.
    EXPECT_EQ(lines(r.err), 1) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
    EXPECT_TRUE(fs::exists(work.path() + "/menu.png")) << c.what;
  }
}
