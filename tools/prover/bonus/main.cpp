// pv-bonus-prover: steers each rocket course and writes its winning input script beside
// the world's level layouts, as solutions/wW-lNN.script. Every press and release of the
// script is tried a frame earlier and a frame later in the game itself, and must win too.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bonus/bonus_scene.h"
#include "bonus/course.h"
#include "levels/level_folders.h"
#include "tools/prover/bonus/course_model.h"
#include "tools/prover/bonus/steer_plan.h"
#include "tools/prover/level_session.h"

namespace {

namespace fs = std::filesystem;
using pv::bonus::SteerState;
using pv::prover::SteerChange;

const char* kUsage =
    "usage: pv-bonus-prover [--world W]... [--level N]... [--out DIR] [--assets DIR]\n"
    "  Steers each rocket course (default: slots 6, 12 and 18 of worlds 1 to 3) and writes\n"
    "  DIR/wW-lNN.script (default DIR: the world's solutions folder).\n";

struct Replay {
  bool won = false;
  bool logHit = false;
  long long score = 0;
  long long winMs = 0;
};

// Null while the engine shows some other scene, so callers check it on each frame.
pv::bonus::BonusScene* sceneOf(pv::prover::LevelSession& s) {
  return dynamic_cast<pv::bonus::BonusScene*>(s.engine().scenes.current());
}

/// The engine frame in which the Launch runs.
long long launchFrame(const std::string& data, const std::string& assets, int world, int slot) {
  // The folder is wiped so that no saved state from an earlier run can shift the launch. The
  // result is -1 if no launch is seen within 400 frames.
  fs::remove_all(data);
  fs::create_directories(data);
  pv::prover::LevelSession s(data, assets, world, slot, "fire" + std::to_string(world));
  while (s.frame() < 400) {
    s.step();
    if (auto* b = sceneOf(s); b && b->launched()) return s.frame();
  }
  return -1;
}

// Turns steering changes, whose frames count from the launch, into timed touch lines. Each press
// takes a new finger number, and a release names the latest finger at the place where it went
// down, which is why finger and at outlive the loop step.
std::string scriptOf(const std::vector<SteerChange>& changes, long long launch, long long quitFrame) {
  std::ostringstream out;
  int finger = 0;
  const char* at = "";
  for (const SteerChange& c : changes) {
    const long long ms = pv::prover::LevelSession::msForFrame(launch + c.frame);
    if (c.to == SteerState::None) {
      out << "at " << ms << " up " << finger << " " << at << "\n";
    } else {
      finger += 1;
      // Left and right are pressed at the same height, at x 120 and x 360.
      at = c.to == SteerState::Left ? "120 220" : "360 220";
      out << "at " << ms << " down " << finger << " " << at << "\n";
    }
  }
  out << "at " << pv::prover::LevelSession::msForFrame(quitFrame) << " quit\n";
  return out.str();
}

// Plays a script in the real game from an empty data folder and stops at the first log hit or win.
// If the script is refused or lastFrame passes first, the result keeps its defaults, so won stays
// false.
Replay replay(const std::string& script, const std::string& data, const std::string& assets, int world, int slot,
              long long lastFrame) {
  fs::remove_all(data);
  fs::create_directories(data);
  pv::prover::LevelSession s(data, assets, world, slot, "fire" + std::to_string(world));
  Replay r;
  if (!s.addLines(script)) return r;
  while (s.frame() < lastFrame) {
    s.step();
    auto* b = sceneOf(s);
    if (!b) continue;
    if (b->logHit()) {
      r.logHit = true;
      return r;
    }
    if (b->won()) {
      r.won = true;
      r.score = b->levelScore();
      r.winMs = static_cast<long long>(s.engine().now());
      return r;
    }
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::string assets = PV_DEFAULT_ASSETS, outDir;
  std::vector<int> worlds, slots;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the following argument and moves i past it, so the loop does not read the value as an
    // option. A missing value ends the program with status 2.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "pv-bonus-prover: %s needs a value\n%s", a.c_str(), kUsage);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--world") worlds.push_back(std::atoi(value().c_str()));
    else if (a == "--level") slots.push_back(std::atoi(value().c_str()));
    else if (a == "--out") outDir = value();
    else if (a == "--assets") assets = value();
    else {
      std::fprintf(stderr, "pv-bonus-prover: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  if (worlds.empty()) worlds = {1, 2, 3};
  if (slots.empty()) slots = {6, 12, 18};
  // The process id keeps provers running side by side out of each other's folders.
  const fs::path scratch = fs::temp_directory_path() / ("pv-bonus-prover-" + std::to_string(::getpid()));
  int failed = 0;
  std::printf("| world | slot | bananas | score | presses |\n|---|---|---|---|---|\n");
  for (int w : worlds)
    for (int n : slots) {
      std::string error;
      const auto layout = pv::bonus::readCourse(pv::bonus::courseFile(w, n), error);
      if (!layout) {
        std::fprintf(stderr, "pv-bonus-prover: %s\n", error.c_str());
        ++failed;
        continue;
      }
      const pv::prover::CourseModel model(*layout);
      const std::string data = (scratch / "data").string();
      const long long launch = launchFrame(data, assets, w, n);
      // Leaves 90 frames after the model's finish for the game to report the win.
      const long long quitFrame = launch + model.finishFrame() + 90;
      bool proved = false;
      // Margins go from tight to wide, and the first plan to pass every check is kept. A failure
      // at one margin only moves on to the next.
      for (double margin : {5.0, 8.0, 11.0, 14.0, 18.0}) {
        const pv::prover::SteerPlan plan = pv::prover::searchPlan(model, margin, 4, 900);
        if (!plan.found) continue;
        // The model check costs far less than playing the game, so weak plans are dropped here
        // first.
        if (!pv::prover::robust(model, plan.changes, 1.5)) {
          std::fprintf(stderr, "world %d slot %d: margin %.0f is not robust in the model\n", w, n, margin);
          continue;
        }
        const std::string script = scriptOf(plan.changes, launch, quitFrame);
        const Replay base = replay(script, data, assets, w, n, quitFrame);
        if (!base.won) {
          std::fprintf(stderr, "world %d slot %d: margin %.0f does not win in the game\n", w, n, margin);
          continue;
        }
        bool allWin = true;
        // Each change is shifted alone, one frame each way, so a plan of 6 changes needs up to 12
        // replays on top of the base one. The first loss ends the search at this margin.
        for (size_t i = 0; i < plan.changes.size() && allWin; ++i)
          for (int d : {-1, 1}) {
            // A fresh copy, so that shifts do not add up.
            std::vector<SteerChange> moved = plan.changes;
            moved[i].frame += d;
            if (!replay(scriptOf(moved, launch, quitFrame), data, assets, w, n, quitFrame).won) {
              std::fprintf(stderr, "world %d slot %d: margin %.0f loses with change %zu moved by %d\n", w, n,
                           margin, i + 1, d);
              allWin = false;
              break;
            }
          }
        if (!allWin) continue;
        const fs::path dir = outDir.empty()
                                 ? fs::path(pv::levels::levelsFolder()) / ("data/world" + std::to_string(w)) / "solutions"
                                 : fs::path(outDir);
        fs::create_directories(dir);
        char name[32];
        // World 2, slot 6 becomes w2-l06.script.
        std::snprintf(name, sizeof name, "w%d-l%02d.script", w, n);
        std::ofstream out(dir / name);
        // The banana count is worked out from the score at 250 each: 5000 is reported as 20.
        out << "# World " << w << ", bonus level " << n << ": a winning flight found by pv-bonus-prover.\n"
            << "# " << base.score / 250 << " of 40 bananas, score " << base.score
            << "; every press and release also wins a frame earlier or later.\n"
            << script;
        // Presses and releases are taken to alternate, starting with a press. Rounding up counts a
        // last press that is never released: 5 changes are 3 presses.
        const int presses = static_cast<int>((plan.changes.size() + 1) / 2);
        std::printf("| %d | %d | %lld | %lld | %d |\n", w, n, base.score / 250, base.score, presses);
        std::fflush(stdout);
        proved = true;
        break;
      }
      if (!proved) {
        // Unreadable and unproved courses both count, and any of them makes the exit status 1
        // while the remaining courses still run.
        ++failed;
        std::printf("| %d | %d | not proved | | |\n", w, n);
      }
    }
  std::error_code ec;
  // The error_code form does not throw on a file system error, so a failed clean-up leaves the
  // exit status alone.
  fs::remove_all(scratch, ec);
  return failed == 0 ? 0 : 1;
}
