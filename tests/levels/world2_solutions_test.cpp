// Every world 2 level's stored winning script, replayed by the game binary from a fresh data
// folder: it wins as it stands, and still wins with any one input moved a frame earlier or
// later together with every input after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/slot_plan.h"
#include "tests/support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kFrameMs = 1000.0 / 30.0;

std::string world2File(const char* pattern, int level) {
  char name[32];
  std::snprintf(name, sizeof name, pattern, level);
  return std::string(PV_SOURCE_DIR) + "/levels/data/world2/" + name;
}

/// A slot of world 2 without a layout yet plays the practice level: it has nothing to replay.
bool laidOut(int slot) { return fs::exists(world2File("level%02d.json", slot)); }

struct Line {
  long long ms = -1;  // -1: a comment or a blank line, kept as it stands
  std::string rest;   // what follows "at MS"
  std::string text;
};

std::vector<Line> readScript(const std::string& path) {
  std::vector<Line> out;
  std::ifstream in(path);
  for (std::string text; std::getline(in, text);) {
    Line l;
    l.text = text;
    std::istringstream s(text);
    std::string at;
    if (s >> at && at == "at" && s >> l.ms) std::getline(s, l.rest);
    else l.ms = -1;
    out.push_back(l);
  }
  return out;
}

/// The script with input `from` and every one after it moved by `frames` frames.
std::string shifted(const std::vector<Line>& lines, std::size_t from, int frames) {
  std::string out;
  std::size_t input = 0;
  for (const Line& l : lines) {
    if (l.ms < 0) {
      out += l.text + "\n";
      continue;
    }
    long long ms = l.ms;
    if (input++ >= from) {
      const long long frame = std::llround(l.ms / kFrameMs) + frames;
      ms = static_cast<long long>(std::floor(frame * kFrameMs));
    }
    out += "at " + std::to_string(ms) + l.rest + "\n";
  }
  return out;
}

/// Replays a script with the game binary; the stored score, or -1 when the level was lost
/// or nothing was stored.
long long replay(int level, const std::string& script, const pvtest::TempDir& dir, const std::string& tag) {
  const std::string data = dir.path() + "/data-" + tag, events = dir.path() + "/events-" + tag + ".jsonl";
  const std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + pvtest::gameBinary() +
                          "' --headless --start game2 --world 2 --level " + std::to_string(level) + " --script '" +
                          script + "' --data-dir '" + data + "' --events '" + events + "' 2>'" + dir.path() +
                          "/err-" + tag + ".txt'";
  const int rc = std::system(cmd.c_str());
  if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) return -1;
  const std::string key = "World2x" + std::to_string(level);
  long long stored = -1;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const json e = json::parse(line);
    if (e["ev"] == "store" && e["key"] == key) stored = e["value"].get<long long>();
    if (e["ev"] == "sound" && e["file"] == "lose.mp3") return -1;
  }
  return stored;
}

class World2Solution : public ::testing::TestWithParam<int> {};

TEST_P(World2Solution, ReplayedByTheGameItWinsAlsoAFrameEitherWay) {
  const int level = GetParam();
  if (!laidOut(level)) GTEST_SKIP() << "level " << level << " is not laid out yet";
  const std::string script = world2File("solutions/w2-l%02d.script", level);
  ASSERT_TRUE(fs::exists(script)) << "level " << level << " has no winning script " << script;
  pvtest::TempDir dir;
  const long long score = replay(level, script, dir, "as-is");
  EXPECT_GE(score, 6000) << "level " << level << ": the script as it stands does not win";
  const auto box = pvtest::readBoxFile(dir.path() + "/data-as-is", "scores");
  const auto it = box.find("World2x" + std::to_string(level));
  ASSERT_NE(it, box.end());
  EXPECT_EQ(it->second, score);

  const std::vector<Line> lines = readScript(script);
  std::size_t inputs = 0;
  for (const Line& l : lines) inputs += l.ms >= 0;
  for (std::size_t k = 0; k < inputs; ++k) {
    for (int frames : {-1, 1}) {
      const std::string tag = std::to_string(k) + (frames < 0 ? "early" : "late");
      const std::string file = dir.path() + "/" + tag + ".script";
      std::ofstream(file) << shifted(lines, k, frames);
      EXPECT_GT(replay(level, file, dir, tag), 0)
          << "level " << level << ": input " << k + 1 << " a frame " << (frames < 0 ? "early" : "late") << " loses";
    }
  }
}

/// The script's touches besides the fire button, each as the lines it takes: a tap is one
/// line (a pop, or one turn of a log), a drag is its finger's lines from down to up.
std::vector<std::vector<std::size_t>> touchesOf(const std::vector<Line>& lines) {
  std::vector<std::vector<std::size_t>> touches;
  std::map<std::string, std::size_t> open;  // finger -> its touch
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].ms < 0 || lines[k].rest == " tap 420 260") continue;
    std::istringstream s(lines[k].rest);
    std::string what, finger;
    s >> what >> finger;
    if (what == "tap") {
      touches.push_back({k});
    } else if (what == "down") {
      open[finger] = touches.size();
      touches.push_back({k});
    } else if (const auto it = open.find(finger); it != open.end()) {
      touches[it->second].push_back(k);
      if (what == "up" || what == "cancel") open.erase(it);
    } else {
      touches.push_back({k});
    }
  }
  return touches;
}

TEST_P(World2Solution, ATouchThePlayNeedsCannotBeLeftOut) {
  const int level = GetParam();
  if (!laidOut(level)) GTEST_SKIP() << "level " << level << " is not laid out yet";
  const std::string script = world2File("solutions/w2-l%02d.script", level);
  ASSERT_TRUE(fs::exists(script));
  pvtest::TempDir dir;
  const std::vector<Line> lines = readScript(script);
  const auto touches = touchesOf(lines);
  for (std::size_t t = 0; t < touches.size(); ++t) {
    // every input but the fire button (a pop, a turn, a drag) is there because the play needs it
    std::string without;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (std::find(touches[t].begin(), touches[t].end(), i) == touches[t].end()) without += lines[i].text + "\n";
    const std::string file = dir.path() + "/without" + std::to_string(t) + ".script";
    std::ofstream(file) << without;
    // a play that is not won stores no score above 0, whether or not its loss has come yet
    EXPECT_LE(replay(level, file, dir, "without" + std::to_string(t)), 0)
        << "level " << level << " still wins without \"" << lines[touches[t].front()].text << "\"";
  }
}

TEST(World2Solutions, ADragIsOneTouchAndEveryTapIsItsOwn) {
  const std::vector<Line> lines = {
      {-1, "", "# a comment"},      {100, " tap 420 260", ""},  {200, " tap 35 139", ""},
      {300, " down 1 50 60", ""},   {333, " move 1 60 60", ""}, {366, " up 1 70 60", ""},
      {400, " tap 35 139", ""},     {500, " tap 420 260", ""},
  };
  EXPECT_EQ(touchesOf(lines), (std::vector<std::vector<std::size_t>>{{2}, {3, 4, 5}, {6}}));
}

INSTANTIATE_TEST_SUITE_P(World2, World2Solution, ::testing::ValuesIn(pv::vossikSlots()),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

}  // namespace
