/*
 * Gives tests a scratch folder, direct SQL access to the box files, and the game itself running in
 * the test's own process. A test seeds a box first and then builds the game on the same folder,
 * because launch runs inside the constructor. After that, time moves only through runFrame: each
 * touch call queues its input and runs a frame. The display tree comes out as JSON, which the node
 * searches walk.
 */
#include "tests/support/headless_game.h"

#include <sqlite3.h>

#include <unistd.h>

#include <atomic>
#include <random>
#include <stdexcept>

#include "engine/render/text_measurer.h"
#include "program/launch.h"

namespace pvtest {

namespace fs = std::filesystem;

// Process id, counter and random number together keep the names apart, both between test programs
// running side by side and between objects in one program.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  const fs::path p = fs::temp_directory_path() /
                     ("pv-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  fs::create_directories(p);
  path_ = p.string();
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure instead of throwing, which would end the program
  // from inside a destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

// Works before the game has ever run, since folder, file and table are created when missing. A key
// already present loses its old kind and value; other keys stay.
void seedBox(const std::string& dir, const std::string& box,
             const std::vector<std::pair<std::string, std::variant<bool, long long>>>& keys) {
  fs::create_directories(dir);
  sqlite3* db = nullptr;
  const std::string path = (fs::path(dir) / (box + ".sqlite")).string();
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + path);
  sqlite3_exec(db,
               "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('bool', "
               "'int')), value INTEGER NOT NULL)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?, ?, ?)", -1, &st, nullptr);
  for (const auto& [k, v] : keys) {
    // A stepped statement takes no new bindings until it is reset; on the first pass this changes
    // nothing.
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, k.c_str(), -1, SQLITE_TRANSIENT);
    const bool isBool = std::holds_alternative<bool>(v);
    sqlite3_bind_text(st, 2, isBool ? "bool" : "int", -1, SQLITE_STATIC);
    // Both kinds share one integer column and differ by kind: true is stored as ("bool", 1), the
    // number 1 as ("int", 1).
    sqlite3_bind_int64(st, 3, isBool ? (std::get<bool>(v) ? 1 : 0) : std::get<long long>(v));
    sqlite3_step(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// Expects the kv table to exist already. A key that is not in it deletes nothing and is no error.
void deleteBoxKeys(const std::string& dir, const std::string& box, const std::vector<std::string>& keys) {
  sqlite3* db = nullptr;
  const std::string path = (fs::path(dir) / (box + ".sqlite")).string();
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + path);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "DELETE FROM kv WHERE key = ?", -1, &st, nullptr);
  for (const auto& k : keys) {
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, k.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
}

std::map<std::string, long long> readBoxFile(const std::string& dir, const std::string& box) {
  std::map<std::string, long long> out;
  sqlite3* db = nullptr;
  const std::string path = (fs::path(dir) / (box + ".sqlite")).string();
  // Read-only opening keeps a missing file missing: the caller gets an empty map and no new file
  // appears.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it still has to be closed.
    sqlite3_close(db);
    return out;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW)
      out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int64(st, 1);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

// The options are a copy, so forcing headless and the data folder leaves the caller's object
// alone.
HeadlessGame::HeadlessGame(const std::string& dataDir, engine::RunOptions options) {
  engine::installTextMeasurer();
  engine::EngineConfig config;
  config.dataDir = dataDir;
  config.assetsDir = testAssets();
  config.headless = true;
  engine_ = std::make_unique<engine::Engine>(config);
  options.headless = true;
  options.dataDir = dataDir;
  // Set before launch so that start-up already runs with the chosen seed.
  if (options.seed) engine_->device.setSeedOverride(*options.seed);
  pv::launch(*engine_, game_, options);
  // Applies a scene change still pending after launch, so the scene can be inspected before any
  // frame has run.
  engine_->scenes.applyPending();
}

// Members go in reverse order of declaration: the engine first, while the game state that launch
// was given still exists.
HeadlessGame::~HeadlessGame() = default;

// The small slack stops rounding in the clock from costing an extra frame: at 99.9999999 a wait
// for 100 is over. A time already reached runs nothing.
void HeadlessGame::runUntil(double ms) {
  while (engine_->now() + 1e-6 < ms) engine_->runFrame();
}

void HeadlessGame::runFrames(int n) {
  for (int i = 0; i < n; ++i) engine_->runFrame();
}

// Takes three frames of game time in all. Finger 99 is used here, so a test holding other fingers
// down should give them different ids.
void HeadlessGame::tap(double x, double y) {
  down(99, x, y);
  up(99, x, y);
  runFrames(1);
}

void HeadlessGame::down(int id, double x, double y) {
  engine_->input.queue({engine::TouchPhase::Began, id, x, y});
  engine_->runFrame();
}

void HeadlessGame::move(int id, double x, double y) {
  engine_->input.queue({engine::TouchPhase::Moved, id, x, y});
  engine_->runFrame();
}

void HeadlessGame::up(int id, double x, double y) {
  engine_->input.queue({engine::TouchPhase::Ended, id, x, y});
  engine_->runFrame();
}

nlohmann::json HeadlessGame::dump() const { return engine::dumpDisplayTree(*engine_->scenes.view()); }

std::vector<nlohmann::json> HeadlessGame::eventsOf(const std::string& ev) const {
  std::vector<nlohmann::json> out;
  for (const auto& e : events())
    if (e["ev"] == ev) out.push_back(e);
  return out;
}

// Tests a node before its children and goes on below a match. Matches are copied with their whole
// subtree, so a nested match appears both inside its parent's copy and on its own.
static void walk(const nlohmann::json& n, const std::function<bool(const nlohmann::json&)>& pred,
                 std::vector<nlohmann::json>& out) {
  if (pred(n)) out.push_back(n);
  if (n.contains("children"))
    for (const auto& c : n["children"]) walk(c, pred, out);
}

std::vector<nlohmann::json> findNodes(const nlohmann::json& tree, const std::function<bool(const nlohmann::json&)>& pred) {
  std::vector<nlohmann::json> out;
  walk(tree, pred, out);
  return out;
}

std::vector<nlohmann::json> nodesWithImage(const nlohmann::json& tree, const std::string& image) {
  // The contains check comes first because indexing a const JSON object needs the key to be there.
  return findNodes(tree, [&](const nlohmann::json& n) { return n.contains("image") && n["image"] == image; });
}

std::string testAssets() { return PV_TEST_ASSETS; }
std::string gameBinary() { return PV_GAME_BINARY; }

}  // namespace pvtest
