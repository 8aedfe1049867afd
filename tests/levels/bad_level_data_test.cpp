// Bad numbers in the level data: the game binary, given a copy of the level folder with one
// bad value, names the file and the field on stderr and plays the practice level instead,
// without an abort or a sanitizer report. The counters that a layout starts cannot overflow.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "levels/layout_shelf.h"
#include "tests/levels/level_test_support.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/// One bad value: the file of the level folder it goes into, where (a JSON pointer), the
/// value as it is written in the file, the slot that is played and the text that must name
/// the fault on stderr.
struct BadValue {
  const char* what;
  const char* file;
  const char* at;
  const char* written;
  int slot;
  const char* named;
};

/// A copy of the game's level folder with `bad` written into one file.
fs::path levelFolderWith(const fs::path& root, const BadValue& bad) {
  const fs::path source = fs::path(PV_SOURCE_DIR) / "levels";
  const fs::path levels = root / "levels";
  fs::create_directories(levels);
  fs::copy(source / "data", levels / "data", fs::copy_options::recursive);
  fs::copy(source / "shapes", levels / "shapes", fs::copy_options::recursive);
  const fs::path file = levels / bad.file;
  json doc = json::parse(slurp(file));
  const std::string mark = "\"bad value goes here\"";
  doc[json::json_pointer(bad.at)] = "bad value goes here";
  std::string text = doc.dump(1);
  text.replace(text.find(mark), mark.size(), bad.written);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  return levels;
}

struct Outcome {
  int status = -1;
  std::string err;
  json tree;
  std::vector<json> events;
};

/// Plays world 1's slot headless from the given level folder: the first shot at 1700 ms,
/// a dump of the display at 2600 ms.
Outcome play(const fs::path& root, const fs::path& levels, int slot) {
  const std::string script = (root / "play.script").string();
  std::ofstream(script) << "at 1700 tap 420 260\nat 2600 dump " << (root / "tree.json").string() << "\nat 2700 quit\n";
  const std::string cmd = "'" + pvtest::gameBinary() + "' --headless --data '" + levels.string() + "' --data-dir '" +
                          (root / "box").string() + "' --start game1 --world 1 --level " + std::to_string(slot) +
                          " --seed 7 --script '" + script + "' --events '" + (root / "events.jsonl").string() +
                          "' 2>'" + (root / "err.txt").string() + "'";
  const int rc = std::system(cmd.c_str());
  Outcome o;
  o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  o.err = slurp(root / "err.txt");
  const std::string tree = slurp(root / "tree.json");
  if (!tree.empty()) o.tree = json::parse(tree);
  std::ifstream events(root / "events.jsonl");
  for (std::string line; std::getline(events, line);)
    if (!line.empty()) o.events.push_back(json::parse(line));
  return o;
}

TEST(BadLevelData, EachBadValueIsNamedAndThePracticeLevelIsPlayed) {
  const BadValue cases[] = {
      {"a log's x beyond a double", "data/world1/level01.json", "/logs/0/x", "1e400", 1,
       "level01.json: logs[0].x: not JSON: number overflow"},
      {"a density beyond a double", "shapes/game1physics.json", "/sets/logs9/0/density", "1e400", 9,
       "game1physics.json: sets.logs9[0].density: not JSON: number overflow"},
      {"a log's x far out", "data/world1/level01.json", "/logs/0/x", "1e300", 1,
       "level01.json: logs[0].x: 1e+300 is out of range (-20000 to 20000)"},
      {"the banana's x far out", "data/world1/level01.json", "/banana/x", "1e300", 1,
       "level01.json: banana.x: 1e+300 is out of range"},
      {"a balloon's x far out", "data/world1/level05.json", "/balloons/0/x", "1e300", 5,
       "level05.json: balloons[0].x: 1e+300 is out of range"},
      {"vossik 1's x far out", "data/world1/level01.json", "/vossiks/0/x", "1e308", 1,
       "level01.json: vossiks[0].x: 1e+308 is out of range"},
      {"a shape point far out", "shapes/game1physics.json", "/sets/logs9/0/shape/2", "1e300", 9,
       "game1physics.json: sets.logs9[0].shape[2]: 1e+300 is out of range (-5000 to 5000)"},
      {"NaN written as a text", "data/world1/level01.json", "/vossiks/3/y", "\"NaN\"", 1,
       "level01.json: vossiks[3].y: is not a number"},
      {"a drift counter at the largest int", "data/world1/level14.json", "/vossiks/1/myMoveMentInt", "2147483647", 14,
       "level14.json: vossiks[1].myMoveMentInt: 2147483647 is out of range (0 to 49)"},
      {"a drift counter at the smallest int", "data/world1/level14.json", "/vossiks/1/myMoveMentInt", "-2147483648", 14,
       "level14.json: vossiks[1].myMoveMentInt: -2147483648 is out of range (0 to 49)"},
      {"a mover's counter at the largest int", "data/world1/level02.json", "/logs/0/myMoveMentInt", "2147483647", 2,
       "level02.json: logs[0].myMoveMentInt: 2147483647 is out of range (0 to 69)"},
      {"a mover's counter at the smallest int", "data/world1/level02.json", "/logs/0/myMoveMentInt", "-2147483648", 2,
       "level02.json: logs[0].myMoveMentInt: -2147483648 is out of range (0 to 69)"},
      {"a negative SwingPeriod", "data/world1/level01.json", "/SwingPeriod", "-400", 1,
       "level01.json: SwingPeriod: -400 is out of range (250 to 500)"},
      {"an empty vossik list", "data/world1/level01.json", "/vossiks", "[]", 1,
       "level01.json: vossiks: a level has exactly ten vossiks, this one 0"},
      {"a friction above 1", "data/world1/level01.json", "/logs/1/friction", "5", 1,
       "level01.json: logs[1].friction: 5 is out of range (0 to 1)"},
      {"a bounce above 1", "shapes/game1physics.json", "/sets/logs9/1/bounce", "2", 9,
       "game1physics.json: sets.logs9[1].bounce: 2 is out of range (0 to 1)"},
  };
  const pv::levels::LevelLayout practice = pv::levels::practiceLayout();
  for (const BadValue& c : cases) {
    SCOPED_TRACE(c.what);
    pvtest::TempDir dir;
    const fs::path root = dir.path();
    const Outcome o = play(root, levelFolderWith(root, c), c.slot);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find(c.named), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("playing the practice level instead"), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("runtime error"), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("Sanitizer"), std::string::npos) << o.err;
    // the practice level: ten vossiks straight up, the first of which has fired
    for (int i = 1; i <= 10; ++i) {
      const auto found = pvtest::findNodes(o.tree, [i](const json& n) { return n.value("name", "") == "Vossik" + std::to_string(i); });
      ASSERT_EQ(found.size(), 1u) << "Vossik" << i;
      EXPECT_DOUBLE_EQ(found[0]["x"].get<double>(), practice.vossiks[i - 1].x) << i;
      EXPECT_DOUBLE_EQ(found[0]["y"].get<double>(), practice.vossiks[i - 1].y) << i;
    }
    bool shot = false;
    for (const json& e : o.events) shot = shot || (e["ev"] == "sound" && e["channel"] == 4 && e["t"] >= 1700);
    EXPECT_TRUE(shot) << "the first shot was not fired";
  }
}

/// A layout put on the shelf is not read from a file, so its counters are not checked: the
/// drift and the mover must still count without an overflow.
TEST(BadLevelData, ACounterAtTheLargestIntReversesAtOnceInsteadOfOverflowing) {
  for (const int start : {INT_MAX, INT_MIN}) {
    SCOPED_TRACE(start);
    pvtest::TempDir dir;
    pv::levels::LevelLayout L = pvtest::testLayout("column.json");
    L.vossiks[2].vossikType = 4;
    L.vossiks[2].left = true;
    L.vossiks[2].Velocity = 70;
    L.vossiks[2].myMoveMentInt = start;
    pv::levels::LogRecord mover;
    mover.x = 300;
    mover.y = 100;
    mover.picture = "IMAGES/log.png";
    mover.myMoveMent = "Left";
    mover.Velocity = 100;
    mover.kinematic = true;
    mover.myMoveMentInt = start;
    L.logs.push_back(mover);
    pvtest::LevelRun run(4, L, dir);
    const auto& drifter = run.level().vossik(3);
    const auto& log = run.level().logs()[0];
    for (int frame = 1; frame <= 80; ++frame) {
      run.game().runFrames(1);
      // at the largest count each reverses on the first frame and then keeps its period;
      // from the smallest each counts on toward its reversal, far away
      const bool driftTurned = start == INT_MAX && (frame - 1) / 50 % 2 == 0;
      const bool moverTurned = start == INT_MAX && (frame - 1) / 70 % 2 == 0;
      EXPECT_NEAR(drifter.body->linearVelocity().x, driftTurned ? 70 : -70, 1e-3) << "frame " << frame;
      EXPECT_NEAR(log.body->linearVelocity().x, moverTurned ? 100 : -100, 1e-3) << "frame " << frame;
    }
  }
}

}  // namespace
