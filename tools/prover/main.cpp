// pv-prover: finds, for each vossik level, an input script that wins it, and writes it
// beside the level's layout as solutions/wW-lNN.script.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/slot_plan.h"
#include "game/star_rating.h"
#include "game/scores.h"
#include "levels/world_theme.h"
#include "tools/prover/level_prover.h"
#include "tools/prover/play_report.h"

namespace {

// Printed for a missing value, an unknown option or a world out of range. Each of these ends the
// program with status 2, so status 1 is left to mean that some level was not proved or, with
// --check, that some stored script did not win.
const char* kUsage =
    "usage: pv-prover [--world W] [--level N]... [--out DIR] [--assets DIR] [--jobs J] [--window FRAMES] [--trace] [--check [--paths DIR] [--within POINTS]]\n"
    "  Searches a winning input script for each level (default: every vossik level of the world)\n"
    "  and writes DIR/wW-lNN.script (default DIR: the world's solutions folder).\n"
    "  --check replays the scripts already in DIR instead and reports what their plays come near;\n"
    "  --paths writes the pimlet's flight in each of them to DIR/pathN.txt;\n"
    "  --within lists what the plays come within POINTS of (default 40).\n";


/// Replays each stored script and tells its score and what its play comes near.
int checkScripts(const std::vector<int>& levels, const std::string& dir, const pv::prover::ProverSettings& st,
                 double within) {
  namespace fs = std::filesystem;
  // Counts the levels whose replay did not win. One is enough to make the whole check end with
  // status 1, but the remaining levels are still replayed and printed.
  int lost = 0;
  std::printf("| level | score | inputs | comes within %.0f points of |\n|---|---|---|---|\n", within);
  for (int n : levels) {
    char name[32];
    std::snprintf(name, sizeof name, "w%d-l%02d.script", st.world, n);
    // A file that cannot be opened leaves the script empty and the input count at 0; the level
    // still gets its row in the table.
    std::ifstream in(fs::path(dir) / name);
    std::string script, line;
    int inputs = 0;
    // Keeps command lines only, so the "#" header that main writes is dropped. The count is of
    // lines, so a drag written as a down, seven moves and an up adds 9 to it.
    while (std::getline(in, line))
      if (line.rfind("at ", 0) == 0) script += line + "\n", ++inputs;
    // The process id keeps two runs at the same time out of each other's data. The folder is
    // removed after each level, so one replay does not see what another has stored.
    const fs::path scratch = fs::temp_directory_path() / ("pv-prover-check-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    // A null path turns the flight record off. That is also the result when the file cannot be
    // opened, for instance because the --paths folder does not exist, and the check then goes on
    // without it.
    std::FILE* path = st.pathDir.empty() ? nullptr : std::fopen((st.pathDir + "/path" + std::to_string(n) + ".txt").c_str(), "w");
    const auto r = pv::prover::reportPlay(scratch.string(), st.assetsDir, st.world, n, script, path);
    if (path) std::fclose(path);
    // With an error code, a cleanup that fails does not throw and end the check halfway through
    // its table.
    std::error_code ec;
    fs::remove_all(scratch, ec);
    lost += !r.won;
    std::printf("| %d | %s%lld | %d | %s |\n", n, r.won ? "" : "lost at ", r.score, inputs, pv::prover::nearList(r, within).c_str());
    std::fflush(stdout);
  }
  return lost == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  pv::prover::ProverSettings st;
  st.assetsDir = PV_DEFAULT_ASSETS;
  std::vector<int> levels;
  std::string outDir;
  bool check = false;
  double within = 40;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the argument after the option by moving the loop's own index, so the loop does not
    // read it again as an option: for "--world 2" at index 1, i becomes 2 here and the loop goes
    // on at 3. When the option is the last argument, the program exits.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "pv-prover: %s needs a value\n%s", a.c_str(), kUsage);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--world") st.world = std::atoi(value().c_str());
    else if (a == "--level") levels.push_back(std::atoi(value().c_str()));
    else if (a == "--out") outDir = value();
    else if (a == "--assets") st.assetsDir = value();
    else if (a == "--jobs") st.jobs = std::max(1, std::atoi(value().c_str()));
    else if (a == "--window") st.fireWindow = std::max(3, std::atoi(value().c_str()));
    else if (a == "--trace") st.trace = true;
    else if (a == "--check") check = true;
    else if (a == "--paths") st.pathDir = value();
    else if (a == "--within") within = std::atof(value().c_str());
    else {
      std::fprintf(stderr, "pv-prover: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  // Checked once all options are read, so their order does not matter. Text that is not a number
  // becomes 0 in atoi and is refused here too.
  if (st.world < 1 || st.world > pv::scores::kWorlds) {
    std::fprintf(stderr, "pv-prover: there is no world %d\n%s", st.world, kUsage);
    return 2;
  }
  if (levels.empty()) levels = pv::vossikSlots();
  // The default folder belongs to the chosen world, so this has to follow both the parsing and the
  // range check.
  if (outDir.empty()) outDir = pv::levels::worldTheme(st.world).folder() + "/solutions";
  fs::create_directories(outDir);
  const fs::path scratch = fs::temp_directory_path() / ("pv-prover-" + std::to_string(::getpid()));

  int failed = 0;
  if (check) return checkScripts(levels, outDir, st, within);
  std::printf("| level | score | stars | hops | touches | comes within 40 points of |\n|---|---|---|---|---|---|\n");
  for (int n : levels) {
    // Each level gets a data folder of its own; the replay that measures nearness further down
    // uses the same one again.
    st.dataDir = (scratch / std::to_string(n)).string();
    fs::create_directories(st.dataDir);
    const pv::prover::Proof p = pv::prover::proveLevel(n, st);
    std::string hops;
    for (long long h : p.hopPoints) hops += (hops.empty() ? "" : " ") + std::to_string(h);
    // A win alone is not enough: the neighbouring frames must win as well. A level that fails
    // writes no file, so a script already stored for it stays as it was.
    if (!p.won || !p.neighboursWin) {
      ++failed;
      std::printf("| %d | not proved: %s | | %s |\n", n, p.trouble.c_str(), hops.c_str());
      if (st.trace) std::fprintf(stderr, "%s", p.script.c_str());
      std::fflush(stdout);
      continue;
    }
    char name[32];
    std::snprintf(name, sizeof name, "w%d-l%02d.script", st.world, n);
    std::ofstream out(fs::path(outDir) / name);
    // The header lines begin with "#", which the script readers here skip. A star count of 0 in
    // the proof is replaced by the rating worked out from the score.
    out << "# World " << st.world << ", level " << n << ": a winning play found by pv-prover.\n"
        << "# Score " << p.score << ", " << (p.stars ? p.stars : pv::StarRating(p.score)) << " stars; every input also wins a frame earlier or later, with the inputs after it.\n"
        << "# Hops: " << hops << "\n"
        << "# Touches: " << (p.touches.empty() ? "none" : [&] {
             std::string all;
             for (const auto& t : p.touches) all += (all.empty() ? "" : ", ") + t;
             return all;
           }()) << "\n"
        << p.script;
    std::string touches;
    for (const auto& t : p.touches) touches += (touches.empty() ? "" : ", ") + t;
    // The script is handed over from memory, because the stream above is not closed until the end
    // of this pass and the file may not be complete yet.
    const auto report = pv::prover::reportPlay(st.dataDir, st.assetsDir, st.world, n, p.script);
    std::printf("| %d | %lld | %d | %s | %s | %s |\n", n, p.score, p.stars, hops.c_str(),
                touches.empty() ? "none" : touches.c_str(), pv::prover::nearList(report, 40).c_str());
    // Shows each row as soon as its level is done, even when the output goes to a pipe or a file.
    std::fflush(stdout);
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return failed == 0 ? 0 : 1;
}
