#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bonus/bonus_scene.h"
#include "tests/support/headless_game.h"

namespace pvtest {

/// A course file: bananas as (x, y) pairs and logs as records.
struct TestCourse {
  std::vector<std::pair<double, double>> bananas;
  std::string logs = "[]";  // JSON list of log records

  /// 40 bananas: banana 1 at (x1, 60), the rest in a column far up at x 240.
  static TestCourse column(double x1 = 240, double firstGap = 100, double finishY = -4320) {
    TestCourse c;
    c.bananas.push_back({x1, 60});
    const double lastY = finishY + 100;
    const double top = 60 - firstGap;
    for (int i = 1; i < 40; ++i) c.bananas.push_back({240, top - (top - lastY) * (i - 1) / 38.0});
    return c;
  }
  std::string json() const {
    std::string s = "{\"bananas\": [";
    for (size_t i = 0; i < bananas.size(); ++i)
      s += (i ? ", " : "") + std::string("{\"x\": ") + std::to_string(bananas[i].first) +
           ", \"y\": " + std::to_string(bananas[i].second) + "}";
    return s + "], \"logs\": " + logs + "}";
  }
};

/// A rocket course in play, started straight in "fireW" from a fresh data folder. With a
/// test course, the course is written to a folder of its own and the scene reads it from
/// there.
class BonusRun {
 public:
  static constexpr double kFrameMs = 1000.0 / 30.0;
  static constexpr double kLaunchMs = 6500;

  BonusRun(const TempDir& dir, int world, int slot, const TestCourse* course = nullptr,
           const std::vector<std::pair<std::string, std::variant<bool, long long>>>& seed = {})
      : dir_(dir) {
    if (course) {
      const std::string folder = dir.path() + "/courses/world" + std::to_string(world);
      std::filesystem::create_directories(folder);
      char name[32];
      std::snprintf(name, sizeof name, "/course%02d.json", slot);
      std::ofstream(folder + name) << course->json();
      ::setenv("PV_BONUS_DIR", (dir.path() + "/courses").c_str(), 1);
    } else {
      ::unsetenv("PV_BONUS_DIR");
    }
    const std::string data = dir.path() + "/data";
    std::filesystem::create_directories(data);
    if (!seed.empty()) seedBox(data, "scores", seed);
    engine::RunOptions o;
    o.startScene = "fire" + std::to_string(world);
    o.world = world;
    o.level = slot;
    o.seed = 7;
    game_ = std::make_unique<HeadlessGame>(data, o);
  }
  ~BonusRun() { ::unsetenv("PV_BONUS_DIR"); }

  HeadlessGame& game() { return *game_; }
  pv::bonus::BonusScene& scene() {
    auto* s = dynamic_cast<pv::bonus::BonusScene*>(game_->engine().scenes.current());
    if (!s) throw std::runtime_error("the current scene is not a rocket course");
    return *s;
  }
  double now() const { return game_->now(); }
  /// Runs up to and through the frame in which the Launch runs.
  void runToLaunch() { game_->runUntil(kLaunchMs); }
  /// Runs launched frames (the first launched frame comes right after the Launch's).
  void runLaunchedFrames(int n) { game_->runFrames(n); }
  /// The game time of launched frame k.
  static double launchedFrameMs(int k) { return kLaunchMs + k * kFrameMs; }

  /// What the player sees of the rocket, the bananas, the logs and the finish line.
  nlohmann::json rocketNode() {
    auto n = findNodes(game_->dump(), [](const nlohmann::json& j) {
      return j.contains("image") && j["image"].get<std::string>().rfind("IMAGES/pimletfire", 0) == 0;
    });
    if (n.empty()) throw std::runtime_error("no rocket on the screen");
    return n.front();
  }
  std::vector<nlohmann::json> named(const std::string& name) {
    return findNodes(game_->dump(), [&](const nlohmann::json& j) { return j.value("name", "") == name; });
  }
  std::vector<nlohmann::json> sounds(const std::string& file) {
    std::vector<nlohmann::json> out;
    for (const auto& e : game_->eventsOf("sound"))
      if (e["file"] == file) out.push_back(e);
    return out;
  }

 private:
  const TempDir& dir_;
  std::unique_ptr<HeadlessGame> game_;
};

}  // namespace pvtest
