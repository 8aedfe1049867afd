// From launch to the main menu's first drawn frame: start-up with its store and sounds,
// the menu scene, one frame, and drawing it (pictures loaded on the way) into a 960 x 640
// software canvas, the size of the default window. Reports the resident memory then.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/text_measurer.h"
#include "shell/startup.h"

namespace {

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void LaunchToFirstMenuFrame(benchmark::State& state) {
  engine::installTextMeasurer();
  const std::string dir = (std::filesystem::temp_directory_path() / ("pv-bench-" + std::to_string(getpid()))).string();
  double rss = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(canvas);
    {
      pv::GameState game;
      engine::EngineConfig config;
      config.dataDir = dir;
      config.assetsDir = PV_TEST_ASSETS;
      engine::Engine e(config);
      e.assets.setContentScale(2);
      pv::startUp(e, game, engine::RunOptions{});
      e.scenes.applyPending();
      e.runFrame();
      engine::Renderer renderer(sdl, e.assets);
      renderer.draw(*e.stage, 960, 640);
      rss = residentMegabytes();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(canvas);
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
  const std::string dir = (std::filesystem::temp_directory_path() / ("pv-bench-menu-" + std::to_string(getpid()))).string();
  std::filesystem::remove_all(dir);
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(canvas);
  {
    pv::GameState game;
    engine::EngineConfig config;
    config.dataDir = dir;
    config.assetsDir = PV_TEST_ASSETS;
    engine::Engine e(config);
    e.assets.setContentScale(2);
    pv::startUp(e, game, engine::RunOptions{});
    e.scenes.applyPending();
    engine::Renderer renderer(sdl, e.assets);
    for (auto _ : state) {
      e.runFrame();
      if (draw) renderer.draw(*e.stage, 960, 640);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(canvas);
  std::filesystem::remove_all(dir);
}
BENCHMARK(MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
