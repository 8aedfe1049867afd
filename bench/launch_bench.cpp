// From launch to the main menu's first drawn frame: start-up with its store and sounds,
// the menu scene, one frame, and drawing it (pictures loaded on the way) into a 960 x 640
// software canvas, the size of the default window. Reports the resident memory then.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/text_measurer.h"
#include "program/launch.h"

namespace {

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// A software canvas of the default window's size, with the game launched on it headless
/// from a fresh data folder: start-up done and the first scene built.
struct LaunchedGame {
  explicit LaunchedGame(const std::string& dataDir) {
    std::filesystem::remove_all(dataDir);
    canvas = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(canvas);
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.assetsDir = PV_TEST_ASSETS;
    engine = std::make_unique<engine::Engine>(config);
    engine->assets.setContentScale(2);
    pv::launch(*engine, game, engine::RunOptions{});
    engine->scenes.applyPending();
    renderer = std::make_unique<engine::Renderer>(sdl, engine->assets);
  }
  ~LaunchedGame() {
    renderer.reset();
    engine.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(canvas);
  }
  void draw() { renderer->draw(*engine->stage, 960, 640); }

  SDL_Surface* canvas = nullptr;
  SDL_Renderer* sdl = nullptr;
  pv::GameState game;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::Renderer> renderer;
};

std::string benchFolder(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()))).string();
}

void LaunchToFirstMenuFrame(benchmark::State& state) {
  engine::installTextMeasurer();
  const std::string dir = benchFolder("pv-bench-launch");
  double rss = 0;
  for (auto _ : state) {
    LaunchedGame launched(dir);
    launched.engine->runFrame();
    launched.draw();
    rss = residentMegabytes();
  }
  std::filesystem::remove_all(dir);
  state.counters["resident_MB"] = rss;
}
BENCHMARK(LaunchToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

/// One frame of the title screen in play (clouds drifting, buttons dropping, the pimlet
/// peeking): the update alone, and the update with drawing at 960 x 640 in software.
void MenuFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  engine::installTextMeasurer();
  const std::string dir = benchFolder("pv-bench-menu");
  auto launched = std::make_unique<LaunchedGame>(dir);
  for (auto _ : state) {
    // stay within the first minute of the menu, where everything still moves
    if (launched->engine->now() > 60000) {
      state.PauseTiming();
      launched.reset();
      launched = std::make_unique<LaunchedGame>(dir);
      state.ResumeTiming();
    }
    launched->engine->runFrame();
    if (draw) launched->draw();
  }
  launched.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
