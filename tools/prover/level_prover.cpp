#include "tools/prover/level_prover.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "levels/vossik_level.h"
#include "tools/prover/hop_trial.h"
#include "tools/prover/script_shift.h"
#include "tools/prover/touch_search.h"

namespace pv::prover {

namespace {

/// How good a move is: what it earns first, then how many frames on either side of it win.
struct Rating {
  long long points = -1;
  /// The shot a frame early or late is caught a frame early or late: the hops after it see
  /// the same timing either way.
  bool steady = false;
  int margin = 0;
  bool operator<(const Rating& o) const {
    if (points != o.points) return points < o.points;
    if (steady != o.steady) return !steady;
    return margin < o.margin;
  }
};

/// Picks the move whose neighbours (one frame each way, same everything else) also win.
/// `neighbour(i, d)` gives the index of move i shifted by d frames, or -1.
template <class Neighbour>
int bestMove(const std::vector<HopOutcome>& out, Neighbour neighbour, int minMargin) {
  int best = -1;
  Rating bestRating;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    if (!out[i].made) continue;
    int margin = 0;
    for (int d = 1; d <= 4; ++d) {
      const int a = neighbour(i, -d), b = neighbour(i, d);
      if (a < 0 || b < 0 || !out[a].made || !out[b].made) break;
      margin = d;
    }
    if (margin < minMargin) continue;
    // the neighbours must earn what the move earns, or the score rests on one frame
    long long worst = out[i].points;
    for (int d = -1; d <= 1; d += 2) worst = std::min(worst, out[neighbour(i, d)].points);
    const int early = neighbour(i, -1), late = neighbour(i, 1);
    const bool steady = out[early].endFrame == out[i].endFrame - 1 && out[late].endFrame == out[i].endFrame + 1;
    const Rating r{worst, steady, margin};
    if (best < 0 || bestRating < r) best = i, bestRating = r;
  }
  return best;
}

/// Plays the whole script in a new game, in a child process, and says whether it wins.
bool scriptWins(const ProverSettings& st, int levelNo, const std::string& script, int* stuckAt = nullptr) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    LevelSession fresh(st.dataDir, st.assetsDir, st.world, levelNo);
    if (!fresh.addLines(script)) _exit(1);
    long long last = 0;
    std::istringstream in(script);
    std::string at;
    long long ms;
    std::string rest;
    while (in >> at >> ms && std::getline(in, rest)) last = std::max(last, ms);
    const long long endFrame = (last + 1000) * 30 / 1000;
    while (fresh.frame() < endFrame) {
      fresh.step();
      if (auto* level = fresh.level(); level && level->winPanel().shown()) _exit(0);
    }
    _exit(fresh.level() ? 100 + fresh.level()->currentVossik() : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  if (stuckAt) *stuckAt = code > 100 ? code - 100 : 0;
  return code == 0;
}

}  // namespace

namespace {

/// One search of the whole level, with the margin each hop's shot must keep.
Proof searchLevel(int levelNo, const ProverSettings& st, const std::vector<int>& minMargin, int& failedShot) {
  Proof proof;
  failedShot = -1;
  auto session = std::make_unique<LevelSession>(st.dataDir, st.assetsDir, st.world, levelNo);
  LevelSession& s = *session;
  std::vector<std::string> hopLines;
  for (int hop = 1; hop <= 10; ++hop) {
    // wait for the fire button
    const long long limit = s.frame() + 300;
    while (s.frame() < limit && !(s.level() && s.level()->fireArmed())) s.step();
    if (!s.level() || !s.level()->fireArmed()) {
      proof.trouble = "the fire button of vossik " + std::to_string(hop) + " was never armed";
      return proof;
    }
    // a touch in the arming frame comes before the arming: the first shot is a frame later
    const long long first = s.frame() + 1;
    std::vector<HopMove> moves;
    for (int f = 0; f < st.fireWindow; ++f) moves.push_back({first + f, std::nullopt});
    std::vector<HopOutcome> out = tryMoves(s, moves, st.jobs);
    int pick = bestMove(out, [&](int i, int d) {
      const int j = i + d;
      return j >= 0 && j < static_cast<int>(out.size()) ? j : -1;
    }, minMargin[hop - 1]);
    if (pick < 0 && minMargin[hop - 1] > 1)
      pick = bestMove(out, [&](int i, int d) {
        const int j = i + d;
        return j >= 0 && j < static_cast<int>(out.size()) ? j : -1;
      }, 1);
    HopMove chosen;
    if (pick >= 0) {
      chosen = moves[pick];
    } else {
      // a balloon took the pimlet: try popping it, for the shots it took; first those whose
      // neighbours a frame either way were taken too, since only they can win with a frame to
      // spare, then the others
      std::vector<long long> carried;
      const auto takenAt = [&](std::size_t i) { return i < out.size() && out[i].balloonFrame >= 0; };
      for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < out.size() && carried.size() < 12; ++i) {
          const bool inRun = i > 0 && takenAt(i - 1) && takenAt(i + 1);
          if (takenAt(i) && inRun == (pass == 0)) carried.push_back(moves[i].fireFrame);
        }
      // pops soon after the catch first; a balloon that must first carry the pimlet along a
      // log is popped later
      constexpr int kPopRanges[][2] = {{2, 62}, {62, 182}};
      std::vector<HopMove> pops;
      for (const auto& range : kPopRanges) {
        if (carried.empty()) break;
        pops.clear();
        for (long long f : carried)
          for (int p = range[0]; p < range[1]; ++p) pops.push_back({f, p});
        std::vector<HopOutcome> popOut = tryMoves(s, pops, st.jobs);
        // neighbours: the shot a frame either way with the same pop delay
        const int n = static_cast<int>(pops.size());
        // and a pop a frame either way after the same shot must win too
        std::vector<bool> popSteady(n, false);
        for (int i = 0; i < n; ++i) {
          int around = 0;
          for (int j = 0; j < n; ++j)
            around += pops[j].fireFrame == pops[i].fireFrame && popOut[j].made &&
                      (pops[j].popAfter == *pops[i].popAfter - 1 || pops[j].popAfter == *pops[i].popAfter + 1);
          popSteady[i] = around == 2;
        }
        for (int i = 0; i < n; ++i)
          if (!popSteady[i]) popOut[i].made = false;
        pick = bestMove(popOut, [&](int i, int d) {
          for (int j = 0; j < n; ++j)
            if (pops[j].fireFrame == pops[i].fireFrame + d && pops[j].popAfter == pops[i].popAfter) return j;
          return -1;
        }, 1);
        if (pick >= 0) break;
      }
      std::optional<HopMove> touched;
      if (pick < 0)
        touched = searchTouchedShot(s, first, st.fireWindow, st.jobs, [&](const std::vector<HopOutcome>& o) {
          return bestMove(o, [&](int i, int d) {
            const int j = i + d;
            return j >= 0 && j < static_cast<int>(o.size()) ? j : -1;
          }, minMargin[hop - 1]);
        }, [&](long long fireFrame) {
          const long long k = fireFrame - first;
          return k >= 0 && k < static_cast<long long>(out.size()) && out[k].made;
        });
      if (pick < 0 && !touched) {
        int made = 0;
        for (const auto& o : out) made += o.made;
        proof.trouble = "no shot from vossik " + std::to_string(hop) + " wins with a frame to spare (" +
                        std::to_string(made) + " single frames win)";
        if (st.trace) {
          std::fprintf(stderr, "vossik %d, shots from frame %lld: nearest approach to the next mouth\n", hop, first);
          for (std::size_t i = 0; i < out.size(); ++i)
            std::fprintf(stderr, "%s%4.0f%s", i % 15 ? " " : "  ", out[i].closest, i % 15 == 14 ? "\n" : "");
          std::fprintf(stderr, "\n");
        }
        proof.script = [&] {
          std::string all;
          for (auto& h : hopLines) all += h;
          return all;
        }();
        return proof;
      }
      chosen = touched ? *touched : pops[pick];
    }
    std::string lines;
    const HopOutcome made = playMove(s, chosen, lines);
    if (!made.made) {
      proof.trouble = "the chosen shot from vossik " + std::to_string(hop) + " did not repeat";
      return proof;
    }
    hopLines.push_back(lines);
    for (const PlayerTouch& t : chosen.touches) proof.touches.push_back(describe(t));
    if (chosen.popAfter) proof.touches.push_back("pop balloon " + std::to_string(s.level()->carriedBalloon()));
    proof.hopPoints.push_back(made.points);
  }
  for (auto& h : hopLines) proof.script += h;
  // the stars come out over the next seconds
  for (int i = 0; i < 150; ++i) s.step();
  proof.won = s.level() && s.level()->winPanel().shown();
  proof.score = s.level() ? s.level()->levelScore() : 0;
  proof.stars = s.level() ? s.level()->winPanel().starCount() : 0;
  session.reset();
  proof.neighboursWin = scriptWins(st, levelNo, proof.script);
  const std::size_t inputs = inputsOf(proof.script).size();
  for (std::size_t i = 0; proof.neighboursWin && i < inputs; ++i)
    for (int d : {-1, 1})
      if (int stuck = 0; !scriptWins(st, levelNo, shiftFrom(proof.script, i, d), &stuck)) {
        proof.neighboursWin = false;
        proof.trouble = "input " + std::to_string(i + 1) + " and those after it a frame " +
                        (d < 0 ? "earlier" : "later") + " lose at vossik " + std::to_string(stuck);
        failedShot = std::max(failedShot, stuck - 1);
      }
  return proof;
}

}  // namespace

Proof proveLevel(int levelNo, const ProverSettings& st) {
  // A shot a frame off moves every later catch: when that costs a later hop, the search
  // runs again asking the shots around it for wider margins.
  std::vector<int> minMargin(10, 1);
  Proof proof;
  for (int attempt = 0; attempt < 4; ++attempt) {
    int failedShot = -1;
    proof = searchLevel(levelNo, st, minMargin, failedShot);
    if (proof.won && proof.neighboursWin) return proof;
    if (failedShot < 0) return proof;
    for (int k = failedShot; k < 10; ++k) minMargin[k] = std::min(4, minMargin[k] + 1);
  }
  return proof;
}

}  // namespace pv::prover
