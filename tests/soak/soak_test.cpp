// The soak: random touches over every scene on the game clock, with a fixed seed, checking
// every frame that one scene is current, that no stored progress or best score falls, and
// that nothing a scene registered outlives it. Sanitizer reports end the run.
//
// PV_SOAK_MINUTES sets the game time to play (default 8 minutes, which CI runs);
// scripts/soak.sh runs it for longer and prints the figures. PV_SOAK_SEED picks the seed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/scores.h"
#include "program/launch.h"
#include "tests/support/headless_game.h"

using namespace pvtest;
using nlohmann::json;

namespace {

double envNumber(const char* name, double fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atof(v) : fallback;
}

/// What the soak counts, for its report.
struct Figures {
  long long frames = 0, taps = 0, drags = 0, pinches = 0, runs = 0, changes = 0, quits = 0;
  std::map<std::string, int> scenesBuilt;
};

/// Every stored progress and best-score key: what a save must never lower.
std::vector<std::string> risingKeys() {
  std::vector<std::string> keys;
  for (int w = 1; w <= pv::scores::kWorlds; ++w) {
    keys.push_back(pv::scores::progressKey(w));
    for (int s = 1; s <= pv::scores::kSlots; ++s) keys.push_back(pv::scores::bestKey(w, s));
  }
  return keys;
}

/// One game from a start scene, played with random touches for a stretch of game time.
class SoakRun {
 public:
  SoakRun(const std::string& dataDir, engine::RunOptions options, std::mt19937& rng, Figures& figures,
          std::map<std::string, long long>& highest)
      : game_(dataDir, options), rng_(rng), figures_(figures), highest_(highest) {
    checkFrame();
  }

  /// Plays until the game time reaches endMs or the game quits.
  void play(double endMs) {
    while (game_.now() < endMs && !game_.engine().device.quitRequested() && !::testing::Test::HasFatalFailure()) {
      act();
      idle(pick(1, 40));
    }
    if (game_.engine().device.quitRequested()) ++figures_.quits;
    EXPECT_EQ(game_.engine().scenes.leftoverReports(), 0);
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double coord(double hi) { return std::uniform_real_distribution<double>(-10, hi + 10)(rng_); }

  /// A point to touch: mostly something that takes touches now, else anywhere.
  std::pair<double, double> target() {
    if (pick(0, 9) < 7) {
      const auto live = findNodes(game_.dump(), [](const json& n) { return n["touch"] == true && n["visible"] == true; });
      if (!live.empty()) {
        const json& n = live[pick(0, static_cast<int>(live.size()) - 1)];
        return {n["sx"].get<double>() + pick(-5, 5), n["sy"].get<double>() + pick(-5, 5)};
      }
    }
    return {coord(480), coord(320)};
  }

  void frame(const engine::RawTouch* t = nullptr) {
    if (::testing::Test::HasFatalFailure()) return;  // the first fault is the one to read
    if (t) game_.engine().input.queue(*t);
    game_.engine().runFrame();
    ++figures_.frames;
    checkFrame();
  }

  void idle(int frames) {
    for (int i = 0; i < frames && !game_.engine().device.quitRequested(); ++i) frame();
  }

  void act() {
    const int kind = pick(0, 19);
    auto [x, y] = target();
    const int id = pick(0, 9);
    if (kind < 12) {  // a tap
      ++figures_.taps;
      const engine::RawTouch down{engine::TouchPhase::Began, id, x, y}, up{engine::TouchPhase::Ended, id, x, y};
      frame(&down);
      idle(pick(0, 3));
      frame(&up);
    } else if (kind < 18) {  // a drag, sometimes cancelled
      ++figures_.drags;
      const engine::RawTouch down{engine::TouchPhase::Began, id, x, y};
      frame(&down);
      for (int step = pick(2, 30); step > 0; --step) {
        x += pick(-15, 15);
        y += pick(-15, 15);
        const engine::RawTouch move{engine::TouchPhase::Moved, id, x, y};
        frame(&move);
      }
      const engine::RawTouch end{pick(0, 4) ? engine::TouchPhase::Ended : engine::TouchPhase::Cancelled, id, x, y};
      frame(&end);
    } else {  // two fingers at once
      ++figures_.pinches;
      auto [x2, y2] = target();
      game_.engine().input.queue({engine::TouchPhase::Began, 20, x, y});
      const engine::RawTouch second{engine::TouchPhase::Began, 21, x2, y2};
      frame(&second);
      idle(pick(0, 10));
      game_.engine().input.queue({engine::TouchPhase::Ended, 20, x, y});
      const engine::RawTouch lift{engine::TouchPhase::Ended, 21, x2, y2};
      frame(&lift);
    }
  }

  void checkFrame() {
    engine::Engine& e = game_.engine();
    // the scenes built since the last frame
    const auto& events = e.log.events();
    for (; seen_ < events.size(); ++seen_) {
      if (events[seen_]["ev"] != "scene") continue;
      ++figures_.changes;
      ++figures_.scenesBuilt[events[seen_]["name"].get<std::string>()];
      lastChangeMs_ = e.now();
    }

    // one scene is current; a second is on screen only while it fades out
    engine::Scene* current = e.scenes.current();
    ASSERT_NE(current, nullptr) << "at " << e.now() << " ms";
    const std::size_t onScreen = e.scenes.view()->children().size();
    const bool fading = e.now() <= lastChangeMs_ + engine::SceneManager::kCrossFadeMs + 1000.0 / 30;
    ASSERT_TRUE(onScreen == 1 || (onScreen == 2 && fading))
        << onScreen << " scenes on screen at " << e.now() << " ms, in \"" << e.scenes.currentName() << "\"";

    // nothing of a scene that went outlives it
    if (current->owner() != currentOwner_) {
      if (currentOwner_) pastOwners_.push_back(currentOwner_);
      currentOwner_ = current->owner();
    }
    ASSERT_EQ(e.scenes.leftoverReports(), 0) << "a scene left timers, tweens or listeners, at " << e.now() << " ms";
    for (engine::OwnerId gone : pastOwners_)
      ASSERT_EQ(e.liveRegistrations(gone), 0) << "a gone scene still has registrations at " << e.now() << " ms";

    // progress and best scores never fall
    const engine::Box& box = e.store.box(pv::scores::kBox);
    for (const std::string& key : keys_) {
      const long long v = box.getInt(key, 0);
      auto [it, fresh] = highest_.emplace(key, v);
      ASSERT_GE(v, it->second) << key << " fell at " << e.now() << " ms";
      it->second = v;
    }
  }

  HeadlessGame game_;
  std::mt19937& rng_;
  Figures& figures_;
  std::map<std::string, long long>& highest_;
  const std::vector<std::string> keys_ = risingKeys();
  std::size_t seen_ = 0;
  double lastChangeMs_ = 0;
  engine::OwnerId currentOwner_ = 0;
  std::vector<engine::OwnerId> pastOwners_;
};

}  // namespace

TEST(Soak, RandomTouchesOverEverySceneKeepOneSceneProgressAndNoLeftovers) {
  const double gameMs = envNumber("PV_SOAK_MINUTES", 8) * 60000;
  std::mt19937 rng(static_cast<unsigned>(envNumber("PV_SOAK_SEED", 20261226)));
  const std::vector<std::string> scenes = pv::sceneNames();
  Figures figures;
  std::map<std::string, long long> highest;
  TempDir dir;
  // a player some way into every world, with a few best scores
  { HeadlessGame first(dir.path()); }
  seedBox(dir.path(), "scores", {{"World1", 9LL}, {"World2", 4LL}, {"World3", 2LL}, {"World1x3", 7000LL}});

  const auto wallStart = std::chrono::steady_clock::now();
  double played = 0;
  // every scene is the start of one run at least, however short the soak
  while ((played < gameMs || figures.runs < static_cast<long long>(scenes.size())) && !::testing::Test::HasFailure()) {
    engine::RunOptions o;
    o.startScene = scenes[figures.runs % scenes.size()];
    o.world = std::uniform_int_distribution<int>(1, 3)(rng);
    o.level = std::uniform_int_distribution<int>(1, 23)(rng);
    o.seed = static_cast<long long>(rng());
    SoakRun run(dir.path(), o, rng, figures, highest);
    const double stretch = std::uniform_int_distribution<int>(5, 30)(rng) * 1000.0;
    const long long before = figures.frames;
    run.play(stretch);
    played += (figures.frames - before) * 1000.0 / 30;
    ++figures.runs;
  }
  // what the file holds at the end is what the game last held, never lower
  const auto file = readBoxFile(dir.path(), "scores");
  for (const auto& [key, value] : highest) EXPECT_EQ(file.count(key) ? file.at(key) : 0, value) << key;

  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("soak: %.1f game minutes in %.0f s: %lld runs, %lld frames, %lld taps, %lld drags, %lld two-finger "
              "touches, %lld scenes built, %lld quits\n",
              played / 60000, wall, figures.runs, figures.frames, figures.taps, figures.drags, figures.pinches,
              figures.changes, figures.quits);
  for (const auto& [name, n] : figures.scenesBuilt) std::printf("soak:   %-12s built %d times\n", name.c_str(), n);
  for (const std::string& name : scenes) EXPECT_GT(figures.scenesBuilt[name], 0) << name << " was never built";
}
