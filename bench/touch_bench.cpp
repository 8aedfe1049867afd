// What touches cost in the busiest level of the game, world 1 level 23 (ten vossiks,
// eighteen logs with their handles, four balloons), beside a frame of that level without
// touches; and a drawn frame of it in software at 960 x 640, the default window, beside
// the same frame undrawn.
//
// The level runs as it does from the level grid: its own layout, the opening over, the
// pimlet in vossik 1 and the fire button armed, movers and spinners moving.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/level_start.h"
#include "engine/app/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/text_measurer.h"
#include "levels/vossik_level.h"

namespace {

constexpr int kBusiestSlot = 23;
constexpr int kOutW = 960, kOutH = 640;
/// Sky between the logs of the opening screen: nothing there takes touches.
constexpr double kSkyX = 160, kSkyY = 220;

/// World 1's busiest level in play, headless, with a software canvas to draw it on.
struct BusiestLevel {
  BusiestLevel() {
    engine::installTextMeasurer();
    dir = (std::filesystem::temp_directory_path() / ("pv-bench-touch-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir);
    engine = std::make_unique<engine::Engine>(engine::EngineConfig{dir, PV_TEST_ASSETS, true});
    engine->assets.setContentScale(2);  // the pictures a 960 x 640 window loads
    pvbench::startLevel(*engine, game, dir, 1, kBusiestSlot);
    while (engine->now() < 2500) engine->runFrame();  // past the shrink, the raise and the arming
    canvas = SDL_CreateRGBSurfaceWithFormat(0, kOutW, kOutH, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(canvas);
    renderer = std::make_unique<engine::Renderer>(sdl, engine->assets);
  }
  ~BusiestLevel() {
    renderer.reset();
    engine.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(canvas);
    std::filesystem::remove_all(dir);
  }
  pv::levels::VossikLevel& level() { return dynamic_cast<pv::levels::VossikLevel&>(*engine->scenes.current()); }
  /// The handle of the level's log that slides sideways, where it is on the screen now
  /// (higher up the level: off the opening screen, which changes nothing of the cost).
  void slideHandleOnScreen(double& x, double& y) {
    for (const auto& log : level().logs()) {
      if (log.myMoveMent != "SlideSide") continue;
      log.handle->screenTransform().apply(0, 0, x, y);  // its centre
      return;
    }
    std::fprintf(stderr, "touch_bench: level %d has no sliding log\n", kBusiestSlot);
    std::exit(2);
  }
  void touch(engine::TouchPhase phase, double x, double y) {
    engine->input.queue({phase, 1, x, y});
    engine->input.dispatch(engine->now());
  }
  void draw() { renderer->draw(*engine->stage, kOutW, kOutH); }

  std::string dir;
  pv::GameState game;
  std::unique_ptr<engine::Engine> engine;
  SDL_Surface* canvas = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<engine::Renderer> renderer;
};

void BM_BusiestLevel_FrameWithoutTouches(benchmark::State& state) {
  BusiestLevel busy;
  for (auto _ : state) busy.engine->runFrame();
}
BENCHMARK(BM_BusiestLevel_FrameWithoutTouches)->Unit(benchmark::kMicrosecond);

/// A finger down and up again on empty sky: two touch deliveries and a tap.
void BM_BusiestLevel_TapOnEmptySky(benchmark::State& state) {
  BusiestLevel busy;
  for (auto _ : state) {
    busy.touch(engine::TouchPhase::Began, kSkyX, kSkyY);
    busy.touch(engine::TouchPhase::Ended, kSkyX, kSkyY);
  }
}
BENCHMARK(BM_BusiestLevel_TapOnEmptySky)->Unit(benchmark::kMicrosecond);

/// A finger goes down at (x, y); each iteration is one move of it, back and forth by 20
/// points; it lifts at the end.
void movesOfAFinger(benchmark::State& state, BusiestLevel& busy, double x, double y) {
  busy.touch(engine::TouchPhase::Began, x, y);
  long long n = 0;
  for (auto _ : state) busy.touch(engine::TouchPhase::Moved, x + ((++n & 1) ? 20 : 0), y);
  busy.touch(engine::TouchPhase::Ended, x, y);
}

/// One move of a finger dragging the sliding log, which holds the finger.
void BM_BusiestLevel_DragMove(benchmark::State& state) {
  BusiestLevel busy;
  double x, y;
  busy.slideHandleOnScreen(x, y);
  movesOfAFinger(state, busy, x, y);
}
BENCHMARK(BM_BusiestLevel_DragMove)->Unit(benchmark::kMicrosecond);

/// One move of a finger sliding over the sky, which nothing holds: every move looks for
/// what lies under the finger.
void BM_BusiestLevel_MoveOverTheSky(benchmark::State& state) {
  BusiestLevel busy;
  movesOfAFinger(state, busy, kSkyX, kSkyY);
}
BENCHMARK(BM_BusiestLevel_MoveOverTheSky)->Unit(benchmark::kMicrosecond);

/// A frame of the level while the sliding log is dragged: one move in every frame.
void BM_BusiestLevel_FrameWithDrag(benchmark::State& state) {
  BusiestLevel busy;
  double x, y;
  busy.slideHandleOnScreen(x, y);
  busy.engine->input.queue({engine::TouchPhase::Began, 1, x, y});
  busy.engine->runFrame();
  long long n = 0;
  for (auto _ : state) {
    busy.engine->input.queue({engine::TouchPhase::Moved, 1, x + ((++n & 1) ? 20 : 0), y});
    busy.engine->runFrame();
  }
}
BENCHMARK(BM_BusiestLevel_FrameWithDrag)->Unit(benchmark::kMicrosecond);

/// The frame without touches, drawn in software at 960 x 640.
void BM_BusiestLevel_FrameDrawn(benchmark::State& state) {
  BusiestLevel busy;
  busy.draw();  // pictures and texts are loaded by the first frame drawn
  for (auto _ : state) {
    busy.engine->runFrame();
    busy.draw();
  }
}
BENCHMARK(BM_BusiestLevel_FrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

// The benchmark binary's main() comes from launch_bench.cpp.
