// World 3's snow: 100 flakes in front of the level, falling a point a frame, that follow the
// camera up with at most one jump of 320 points per flake and frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/levels/world3/world3_test_support.h"

namespace {

using pvtest::LevelRun;

TEST(Snowfall, AHundredFlakesLieInFrontOfTheLevelAtRandomPlaces) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::snowyClimb([](pv::levels::LevelLayout& L) {
                 L.logs.push_back(pvtest::flatLog(300, 0));
                 L.balloons.push_back({100, 50});
               }),
               dir, 3);
  const auto tree = run.game().dump();
  const auto flakes = pvtest::flakesShown(run);
  ASSERT_EQ(flakes.size(), 100u);
  std::set<std::string> pictures;
  for (const auto& f : flakes) {
    pictures.insert(f["image"].get<std::string>());
    EXPECT_DOUBLE_EQ(f["width"], 10);
    EXPECT_DOUBLE_EQ(f["height"], 10);
    EXPECT_DOUBLE_EQ(f["alpha"], 0.8);
    EXPECT_FALSE(f["touch"]);
    const double x = f["x"], y = f["y"];
    EXPECT_EQ(x, static_cast<int>(x));
    EXPECT_GE(x, -1500);
    EXPECT_LE(x, 1500);
    EXPECT_GE(y, 10);
    EXPECT_LE(y, 310);
  }
  EXPECT_EQ(pictures, (std::set<std::string>{"IMAGES/snow1.png", "IMAGES/snow2.png", "IMAGES/snow3.png"}));
  // in the WorldLayer, after the vossiks, the log, the balloon, the banana and the ceiling bar
  const auto world = pvtest::findNodes(tree, [](const nlohmann::json& n) {
    if (n["type"] != "group" || !n.contains("children")) return false;
    for (const auto& c : n["children"])
      if (c.value("name", "") == "banana") return true;
    return false;
  });
  ASSERT_EQ(world.size(), 1u);
  int lastLevelObject = -1, firstFlake = -1;
  const auto& kids = world[0]["children"];
  for (int i = 0; i < static_cast<int>(kids.size()); ++i) {
    const std::string name = kids[i].value("name", "");
    const std::string image = kids[i].value("image", "");
    if (name == "banana" || name == "Baloon" || name == "Log1" || name == "redline" || name.rfind("Vossik", 0) == 0)
      lastLevelObject = i;
    if (firstFlake < 0 && image.rfind("IMAGES/snow", 0) == 0) firstFlake = i;
  }
  EXPECT_GT(firstFlake, lastLevelObject);
}

TEST(Snowfall, OnlyWorldThreeSnows) {
  for (int world : {1, 2}) {
    pvtest::TempDir dir;
    LevelRun run(4, pvtest::testLayout("column.json"), dir, world);
    run.game().runFrames(2);
    EXPECT_TRUE(pvtest::flakesShown(run).empty()) << "world " << world;
  }
}

/// Every flake's screen height and the WorldLayer's height, frame by frame, for `frames`
/// frames from now.
struct SnowFrame {
  double worldY;
  std::vector<double> flakes;
};
std::vector<SnowFrame> snowFrames(LevelRun& run, int frames) {
  std::vector<SnowFrame> out;
  for (int i = 0; i < frames; ++i) {
    SnowFrame f{run.level().worldLayer()->y(), {}};
    for (const auto& n : pvtest::flakesShown(run)) f.flakes.push_back(n["sy"]);
    out.push_back(std::move(f));
    run.game().runFrames(1);
  }
  return out;
}

/// Each flake fell a point and moved with the camera, and jumped back 320 points at most
/// once in a frame, only from below the screen's bottom edge. Returns the jumps seen.
int expectFallsAndJumps(const std::vector<SnowFrame>& frames) {
  int jumps = 0;
  for (std::size_t t = 1; t < frames.size(); ++t) {
    const double camera = frames[t].worldY - frames[t - 1].worldY;
    for (std::size_t i = 0; i < frames[t].flakes.size(); ++i) {
      const double before = frames[t - 1].flakes[i], now = frames[t].flakes[i];
      const double fall = 1 + camera;
      const bool fell = std::abs(now - (before + fall)) < 1e-9;
      const bool jumped = std::abs(now - (before + fall - 320)) < 1e-9;
      EXPECT_TRUE(fell || jumped) << "flake " << i << " went from " << before << " to " << now << " at frame " << t;
      if (jumped) {
        ++jumps;
        EXPECT_GT(before + fall, 320) << "flake " << i << " jumped from on screen at frame " << t;
      }
      EXPECT_LE(now, 320 + std::max(camera, 0.0)) << "flake " << i << " is below the screen at frame " << t;
    }
  }
  return jumps;
}

TEST(Snowfall, EachFlakeFallsAPointAFrameAndComesBackAboveOnceBelowTheScreen) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::snowyClimb([](pv::levels::LevelLayout&) {}), dir, 3);
  run.game().runFrames(1);
  const int jumps = expectFallsAndJumps(snowFrames(run, 40));
  EXPECT_GT(jumps, 0);
}

TEST(Snowfall, TheSnowFollowsTheCameraUpOneJumpPerFrame) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::snowyClimb([](pv::levels::LevelLayout&) {}), dir, 3);
  run.fireAt(1500 + pvtest::kFrameMs);
  ASSERT_TRUE(pvtest::runToCatch(run, 2));
  // the camera climbs 150 points over the next SwingPeriod
  const double worldYBefore = run.level().worldLayer()->y();
  const auto frames = snowFrames(run, 20);
  EXPECT_DOUBLE_EQ(run.level().worldLayer()->y(), worldYBefore + 150);
  EXPECT_GT(expectFallsAndJumps(frames), 0);
  // once the camera rests, every flake is on the screen or above it
  for (const double sy : frames.back().flakes) EXPECT_LE(sy, 320);
}

}  // namespace
