/*
 * Finds steering for a course by flying it frame by frame in the course model, and replays
 * finished plans there. searchPlan carries many candidate flights, each with copies in which one
 * change came a frame off, and drops a candidate once it or a copy meets a log. The rest are
 * thinned to a beam. Each frame keeps only parent links, from which the best plan is read back.
 * runPlan flies a given plan, and robust calls it with one change moved at a time.
 */
#include "tools/prover/bonus/steer_plan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace pv::prover {

using bonus::SteerState;
using bonus::Steering;

// The changes must be in frame order. Those due at a frame take effect before it is flown, and of
// two at the same frame the later in the list wins. Bananas touched in the frame that hits a log
// are not counted.
PlanRun runPlan(const CourseModel& model, const std::vector<SteerChange>& changes, double margin) {
  PlanRun run;
  Steering st;
  SteerState s = SteerState::None;
  size_t next = 0;
  unsigned long long got = 0;
  for (int k = 1; k <= model.finishFrame(); ++k) {
    while (next < changes.size() && changes[next].frame <= k) s = changes[next++].to;
    st.frame(s);
    const Outline r = CourseModel::rocket(st.x, st.tilt);
    if (model.hitsLog(k, r, margin)) {
      run.hitLog = true;
      break;
    }
    got |= model.bananasTouched(k, r);
  }
  run.bananas = std::popcount(got);
  return run;
}

namespace {

/// A copy of the flight in which one change came a frame earlier or later; it follows the
/// same input from then on.
struct Shifted {
  Steering st;
};

struct Node {
  Steering st, before;  // after this frame, and after the frame before
  SteerState s = SteerState::None, sBefore = SteerState::None;
  int since = 0;  // frames since the last change
  unsigned long long got = 0;
  int score = 0;
  int changes = 0;
  /// The flights in which one change came a frame earlier or later, while they differ.
  std::vector<Shifted> live;
  /// How far the farthest of them lies from this flight.
  double spread = 0;
};

struct Step {
  int parent = -1;
  bool changed = false;
  SteerState s = SteerState::None;
};

bool clear(const CourseModel& model, int k, double x, double tilt, double margin) {
  return !model.hitsLog(k, CourseModel::rocket(x, tilt), margin);
}

/// Whether the flight and every shifted copy of it keep clear of the logs at frame k.
bool tubeClear(const CourseModel& model, int k, const Node& n, double margin) {
  if (!clear(model, k, n.st.x, n.st.tilt, margin)) return false;
  for (const Shifted& c : n.live)
    if (!clear(model, k, c.st.x, c.st.tilt, margin)) return false;
  return true;
}

// Compared exactly: a copy that is merely close to the flight can still drift from it and has to
// stay under watch.
bool same(const Steering& a, const Steering& b) {
  return a.x == b.x && a.lateralSpeed == b.lateralSpeed && a.tilt == b.tilt;
}

/// Copies that caught up with the flight, or with each other, are dropped.
void settle(Node& n) {
  std::erase_if(n.live, [&](const Shifted& c) { return same(c.st, n.st); });
  // The inner loop runs from the back, so an erase does not move the entries it has yet to visit.
  for (size_t i = 0; i < n.live.size(); ++i)
    for (size_t j = n.live.size(); j-- > i + 1;)
      if (same(n.live[i].st, n.live[j].st)) n.live.erase(n.live.begin() + static_cast<long>(j));
  n.spread = 0;
  for (const Shifted& c : n.live) n.spread = std::max(n.spread, std::abs(c.st.x - n.st.x));
}

}  // namespace

SteerPlan searchPlan(const CourseModel& model, double margin, int minHold, int beam) {
  const int last = model.finishFrame();
  std::vector<std::vector<Step>> history(last + 1);
  std::vector<Node> current(1);
  // Lets the first change come as early as frame 1.
  current[0].since = minHold;
  for (int k = 1; k <= last; ++k) {
    std::unordered_map<long long, int> best;
    std::vector<Node> next;
    std::vector<Step> steps;
    for (int i = 0; i < static_cast<int>(current.size()); ++i) {
      const Node& n = current[i];
      SteerState options[3];
      int count = 0;
      options[count++] = n.s;
      // A press goes over to the other half only by way of a release. With minHold 6, a press at
      // frame 10 has since 6 after frame 15, so the release can come at frame 16.
      if (n.since >= minHold) {
        if (n.s == SteerState::None) {
          options[count++] = SteerState::Left;
          options[count++] = SteerState::Right;
        } else {
          options[count++] = SteerState::None;
        }
      }
      for (int o = 0; o < count; ++o) {
        Node m = n;
        const bool changed = o > 0;
        m.sBefore = n.s;
        m.before = n.st;
        m.s = options[o];
        // Capped, so that flights which held for longer than needed can share a key.
        m.since = changed ? 1 : std::min(n.since + 1, minHold);
        m.changes += changed;
        for (Shifted& c : m.live) c.st.frame(m.s);
        if (changed) {
          // this change a frame late: the old state once more
          Shifted late{n.st};
          late.st.frame(n.s);
          m.live.push_back(late);
          // and a frame early: the new state from the frame before, checked there too
          Shifted early{n.before};
          early.st.frame(m.s);
          // For a change at frame 20 the early copy starts from the state after frame 18 and flies
          // 19 and 20 with the new input. Frame 19 is checked here because tubeClear below sees
          // only frame 20.
          if (k > 1 && !clear(model, k - 1, early.st.x, early.st.tilt, margin)) continue;
          early.st.frame(m.s);
          m.live.push_back(early);
        }
        m.st.frame(m.s);
        if (!tubeClear(model, k, m, margin)) continue;
        settle(m);
        m.got |= model.bananasTouched(k, CourseModel::rocket(m.st.x, m.st.tilt));
        m.score = std::popcount(m.got);
        // Flights that agree on rounded x, speed, state and since compete for one place; tilt is
        // left out. At x 160.4, speed 0 and since 6 the key is 116020006 plus a hundred times the
        // state. The parts stay apart while speed + 20 and since both lie within 0 to 99 and the
        // state is one digit.
        const long long key = (static_cast<long long>(std::lround(m.st.x)) + 1000) * 100000 +
                              (m.st.lateralSpeed + 20) * 1000 + static_cast<int>(m.s) * 100 + m.since;
        const auto better = [](const Node& a, const Node& b) {
          if (a.score != b.score) return a.score > b.score;
          if (a.spread != b.spread) return a.spread < b.spread;
          return a.changes < b.changes;
        };
        auto it = best.find(key);
        if (it == best.end()) {
          best[key] = static_cast<int>(next.size());
          next.push_back(std::move(m));
          steps.push_back({i, changed, options[o]});
        } else if (better(m, next[it->second])) {
          next[it->second] = std::move(m);
          steps[it->second] = {i, changed, options[o]};
        }
      }
    }
    if (next.empty()) {
      if (std::getenv("PV_PROVER_TRACE")) {
        double w = 1e9;
        for (const Node& n : current) w = std::min(w, n.spread);
        std::fprintf(stderr, "margin %.0f: no way on at launched frame %d of %d (narrowest spread %.0f)\n", margin, k,
                     last, w);
      }
      return {};
    }
    if (static_cast<int>(next.size()) > beam) {
      // Keep half the beam for the best scores and half for the tightest flights, each
      // spread over the width of the course.
      std::vector<int> byScore(next.size());
      for (size_t i = 0; i < byScore.size(); ++i) byScore[i] = static_cast<int>(i);
      std::vector<int> byTightness = byScore;
      std::sort(byScore.begin(), byScore.end(), [&](int a, int b) {
        if (next[a].score != next[b].score) return next[a].score > next[b].score;
        if (next[a].spread != next[b].spread) return next[a].spread < next[b].spread;
        return next[a].changes < next[b].changes;
      });
      std::sort(byTightness.begin(), byTightness.end(), [&](int a, int b) {
        if (next[a].spread != next[b].spread) return next[a].spread < next[b].spread;
        return next[a].score > next[b].score;
      });
      std::vector<Node> kept;
      std::vector<Step> keptSteps;
      // Shared by both orders, so the second skips nodes the first has already moved from.
      std::vector<char> taken(next.size(), 0);
      for (const std::vector<int>* order : {&byScore, &byTightness}) {
        std::unordered_map<int, int> perColumn;
        int added = 0;
        for (int idx : *order) {
          if (taken[idx]) continue;
          const int column = static_cast<int>(std::floor(next[idx].st.x / 20));
          // Each order takes at most beam / 40 flights from a column 20 points wide: with a beam
          // of 4000, 100 per column and 2000 in all. The beam must be at least 40, or this would
          // turn every flight away.
          if (perColumn[column]++ >= beam / 40) continue;
          taken[idx] = 1;
          kept.push_back(std::move(next[idx]));
          keptSteps.push_back(steps[idx]);
          if (++added >= beam / 2) break;
        }
      }
      next = std::move(kept);
      steps = std::move(keptSteps);
    }
    current = std::move(next);
    history[k] = std::move(steps);
  }
  int bestIndex = 0;
  for (int i = 1; i < static_cast<int>(current.size()); ++i) {
    const Node& a = current[i];
    const Node& b = current[bestIndex];
    if (a.score > b.score || (a.score == b.score && a.changes < b.changes)) bestIndex = i;
  }
  SteerPlan plan;
  plan.found = true;
  plan.bananas = current[bestIndex].score;
  int idx = bestIndex;
  // Going back from the last frame, parent is an index into the frame before. The changes come out
  // latest first, hence the reverse.
  for (int k = last; k >= 1; --k) {
    const Step& st = history[k][idx];
    if (st.changed) plan.changes.push_back({k, st.s});
    idx = st.parent;
  }
  std::reverse(plan.changes.begin(), plan.changes.end());
  return plan;
}

// The other changes keep their frames, and the course is flown again from the start. A change
// moved before frame 1 is passed over, and a plan without changes passes. Bananas are not
// compared.
bool robust(const CourseModel& model, const std::vector<SteerChange>& changes, double margin) {
  for (size_t i = 0; i < changes.size(); ++i)
    for (int d : {-1, 1}) {
      std::vector<SteerChange> moved = changes;
      moved[i].frame += d;
      if (moved[i].frame < 1) continue;
      if (runPlan(model, moved, margin).hitLog) return false;
    }
  return true;
}

}  // namespace pv::prover
