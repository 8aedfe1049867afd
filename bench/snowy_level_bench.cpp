// World 3's heaviest frame: 303 snowballs in the level and 100 flakes falling, beside the
// bare Box2D step of the same bodies in the same places and motions.
//
// The level is the test layout snowy_heap.json: the pimlet waits in each of its three
// snowball vossiks until all 101 snowballs have dropped (onto sloping logs beside the climb,
// and from there on below the level), then moves on; the frames are measured in vossik 5.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/bare_world.h"
#include "bench/level_start.h"
#include "engine/app/engine.h"
#include "levels/layout_shelf.h"
#include "levels/level_folders.h"
#include "levels/vossik_level.h"
#include "levels/world_theme.h"

namespace {

constexpr int kSlot = 8;
constexpr std::size_t kSnowballs = 303;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "snowy_level_bench: %s\n", what.c_str());
  std::exit(2);
}

pv::levels::LevelLayout snowyLayout() {
  const std::filesystem::path data = std::filesystem::path(pv::levels::levelsFolder()) / ".." / "tests" / "levels" / "data";
  const std::string file = (data / "snowy_heap.json").string();
  std::string error;
  auto layout = pv::levels::loadLevelLayout(file, error, &pv::levels::worldTheme(3));
  if (!layout) fail(error);
  return *layout;
}

/// The real game, headless, in the snowy level with all its snowballs dropped.
struct SnowyLevel {
  std::string dir;
  std::unique_ptr<engine::Engine> engine;
  pv::GameState game;

  SnowyLevel() {
    char tmpl[] = "/tmp/pv-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    pv::levels::layoutsOf(3).put(kSlot, snowyLayout());
    engine = std::make_unique<engine::Engine>(engine::EngineConfig{dir, PV_TEST_ASSETS, true});
    pvbench::startLevel(*engine, game, dir, 3, kSlot);
    for (int hop = 2; hop <= 5; ++hop) {
      fire();
      runWhile([&] { return level().currentVossik() < hop; }, 3000, "the hop into vossik " + std::to_string(hop));
      if (hop <= 4) {
        const std::size_t all = 101 * static_cast<std::size_t>(hop - 1);
        runWhile([&] { return level().snowballs().SnowBalls().size() < all; }, 110000,
                 "the drops of vossik " + std::to_string(hop));
      }
    }
    for (int i = 0; i < 30; ++i) engine->runFrame();
    if (level().snowballs().SnowBalls().size() != kSnowballs) fail("the level holds no 303 snowballs");
  }
  ~SnowyLevel() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  pv::levels::VossikLevel& level() { return *dynamic_cast<pv::levels::VossikLevel*>(engine->scenes.current()); }

  template <typename Pred>
  void runWhile(Pred pred, double ms, const std::string& what) {
    const double end = engine->now() + ms;
    while (pred() && engine->now() < end) engine->runFrame();
    if (pred()) fail(what + " did not come");
  }
  void fire() {
    runWhile([&] { return !level().fireArmed(); }, 5000, "the armed fire button");
    const double x = level().fireButton()->x();
    engine->input.queue({engine::TouchPhase::Began, 7, x, 260});
    engine->runFrame();
    engine->input.queue({engine::TouchPhase::Ended, 7, x, 260});
    engine->runFrame();
  }
};

void BM_HeaviestWorld3Frame(benchmark::State& state) {
  SnowyLevel snowy;
  for (auto _ : state) snowy.engine->runFrame();
  state.counters["bodies"] = snowy.engine->physics.bodyCount();
  state.counters["snowballs"] = static_cast<double>(snowy.level().snowballs().SnowBalls().size());
  state.counters["flakes"] = static_cast<double>(snowy.level().snowfall()->flakes().size());
}
BENCHMARK(BM_HeaviestWorld3Frame)->Unit(benchmark::kMicrosecond);

/// The same bodies in a world of our own: the layout's, and each snowball where it is, with
/// its motion, its sleep and whether it is a sensor now.
void BM_BareBox2DStepOfTheHeaviestWorld3Frame(benchmark::State& state) {
  pvbench::BareWorld bare;
  {
    SnowyLevel snowy;
    bare.addLayout(snowyLayout(), snowy.level().theme().shapeSetScale);
    for (const pv::levels::SnowBall& ball : snowy.level().snowballs().SnowBalls()) {
      engine::BodyDef def;
      engine::FixtureDef f = engine::FixtureDef::circle(pv::levels::SnowballDropper::kRadius);
      f.density = 1;
      f.isSensor = ball.body->isSensor();
      def.fixtures.push_back(f);
      const engine::Vec2 v = ball.body->linearVelocity();
      b2Body* b = bare.add(b2_dynamicBody, ball.image->x(), ball.image->y(), ball.image->rotation(), def, v.x, v.y,
                           ball.body->angularVelocity(), true);
      b->SetAwake(ball.body->isAwake());
    }
  }
  for (auto _ : state) bare.step();
  state.counters["bodies"] = bare.world.GetBodyCount();
}
BENCHMARK(BM_BareBox2DStepOfTheHeaviestWorld3Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
