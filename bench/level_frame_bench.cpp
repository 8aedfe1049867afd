// What one frame of a busy vossik level costs, beside the bare Box2D step of the same bodies.
//
// The busy level is the test layout busy_night.json (every vossik kind, movers, spinners,
// turned and dragged logs, shape-set logs, four balloons) with 40 PopBubbles in flight and
// the FireworksShow running the whole time.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/bare_world.h"
#include "bench/level_start.h"
#include "engine/app/engine.h"
#include "levels/vossik_level.h"
#include "levels/layout_shelf.h"
#include "levels/level_folders.h"

namespace {

constexpr int kSlot = 3;

pv::levels::LevelLayout busyLayout() {
  const std::string file =
      (std::filesystem::path(pv::levels::levelsFolder()) / ".." / "tests" / "levels" / "data" / "busy_night.json").string();
  std::string error;
  auto layout = pv::levels::loadLevelLayout(file, error);
  if (!layout) {
    std::fprintf(stderr, "level_frame_bench: %s\n", error.c_str());
    std::exit(2);
  }
  return *layout;
}

/// The real game, headless, standing in the busy level, played by a world's runtime.
struct BusyLevel {
  std::string dir;
  std::unique_ptr<engine::Engine> engine;
  pv::GameState game;

  explicit BusyLevel(int world) {
    char tmpl[] = "/tmp/pv-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    pv::levels::layoutsOf(world).put(kSlot, busyLayout());
    engine = std::make_unique<engine::Engine>(engine::EngineConfig{dir, PV_TEST_ASSETS, true});
    pvbench::startLevel(*engine, game, dir, world, kSlot);
    for (int i = 0; i < 60; ++i) engine->runFrame();  // past the shrink and the opening
  }
  ~BusyLevel() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  pv::levels::VossikLevel& level() { return *dynamic_cast<pv::levels::VossikLevel*>(engine->scenes.current()); }
};

void BM_BusyLevelFrame(benchmark::State& state) {
  BusyLevel busy(static_cast<int>(state.range(0)));
  long long frame = 0;
  for (auto _ : state) {
    // keep 40 bubbles and a fireworks show in the air
    if (frame % 10 == 0) busy.level().burstBubbles(200, 100, 0.7, 330);
    if (frame % 90 == 0) busy.level().fireworks().start();
    busy.engine->runFrame();
    ++frame;
  }
  state.counters["bodies"] = busy.engine->physics.bodyCount();
}
// the argument is the world whose runtime plays the level
BENCHMARK(BM_BusyLevelFrame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

/// The bodies of the busy level in a world of our own, stepped as the engine steps.
void BM_BareBox2DStepOfTheSameBodies(benchmark::State& state) {
  pvbench::BareWorld bare;
  bare.addLayout(busyLayout());
  for (auto _ : state) bare.step();
  state.counters["bodies"] = bare.world.GetBodyCount();
}
BENCHMARK(BM_BareBox2DStepOfTheSameBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

// The benchmark binary's main() comes from launch_bench.cpp.
