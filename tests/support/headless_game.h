#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <variant>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/display_dump.h"
#include "engine/app/engine.h"
#include "engine/app/options.h"
#include "game/game_state.h"

namespace pvtest {

/// A fresh, empty folder under the system's temp folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// Writes keys into box NAME under DIR through plain SQL, as a tester would with the
/// sqlite3 shell. Values: bool or whole number.
void seedBox(const std::string& dir, const std::string& box,
             const std::vector<std::pair<std::string, std::variant<bool, long long>>>& keys);
/// Deletes keys from box NAME under DIR through plain SQL (a store that lost keys).
void deleteBoxKeys(const std::string& dir, const std::string& box, const std::vector<std::string>& keys);
/// Reads every key of a box file straight from SQLite.
std::map<std::string, long long> readBoxFile(const std::string& dir, const std::string& box);

/// The real game, headless, in this process: start-up runs at construction, then the test
/// drives frames, taps and touches on the game clock and looks at what a player would see
/// and hear.
class HeadlessGame {
 public:
  explicit HeadlessGame(const std::string& dataDir, engine::RunOptions options = {});
  ~HeadlessGame();

  engine::Engine& engine() { return *engine_; }
  pv::GameState& game() { return game_; }
  double now() const { return engine_->now(); }

  /// Runs frames until the game time reaches ms.
  void runUntil(double ms);
  void runFrames(int n);
  /// A finger down now and up one frame later at the same point, then one more frame.
  void tap(double x, double y);
  void down(int id, double x, double y);
  void move(int id, double x, double y);
  void up(int id, double x, double y);

  nlohmann::json dump() const;
  const std::vector<nlohmann::json>& events() const { return engine_->log.events(); }
  /// Events of one kind, in order.
  std::vector<nlohmann::json> eventsOf(const std::string& ev) const;
  std::string sceneName() const { return engine_->scenes.currentName(); }

 private:
  pv::GameState game_;
  std::unique_ptr<engine::Engine> engine_;
};

/// Options that open SCENE for world W, slot L after start-up, as --start, --world and
/// --level do.
inline engine::RunOptions startIn(const std::string& scene, int world, int level) {
  engine::RunOptions o;
  o.startScene = scene;
  o.world = world;
  o.level = level;
  return o;
}

/// Every node of a dump (depth first, back to front) for which pred holds.
std::vector<nlohmann::json> findNodes(const nlohmann::json& tree, const std::function<bool(const nlohmann::json&)>& pred);
/// Nodes showing a given picture.
std::vector<nlohmann::json> nodesWithImage(const nlohmann::json& tree, const std::string& image);

/// Where the build put the assets, and the game binary.
std::string testAssets();
std::string gameBinary();

}  // namespace pvtest
