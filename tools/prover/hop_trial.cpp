/*
 * Plays single hops of a running level and reports how they ended. runMove queues the move's
 * touches and the shot, then steps the session until the hop is won, lost or out of time. tryMoves
 * does this in forked children, which send their outcomes back through pipes, so the session it
 * was given stays where it was; playMove does it in the session itself.
 */
#include "tools/prover/hop_trial.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "levels/vossik_level.h"

namespace pv::prover {

namespace {

/// Frames a hop may take after the shot before it counts as lost: long enough for a
/// balloon ride of the longest allowance.
constexpr int kHopFrames = 420;

std::string tapLine(long long frame, double x, double y) {
  char line[96];
  std::snprintf(line, sizeof line, "at %lld tap %.0f %.0f\n", LevelSession::msForFrame(frame), x, y);
  return line;
}

/// Runs one move to its end in this session.
HopOutcome runMove(LevelSession& s, const HopMove& move, std::string* lines) {
  HopOutcome out;
  auto* level = s.level();
  if (!level) return out;
  // Both are taken before the first step, as the hop itself changes them.
  const int hop = level->currentVossik();
  const long long before = level->levelScore();
  for (const PlayerTouch& t : move.touches) {
    const std::string touch = touchLines(*level, t);
    if (touch.empty()) return out;
    s.addLines(touch);
    if (lines) *lines += touch;
  }
  const std::string fire = tapLine(move.fireFrame, level->fireButton()->x(), level->fireButton()->y());
  s.addLines(fire);
  if (lines) *lines += fire;
  const long long end = move.fireFrame + kHopFrames;
  bool popped = false;
  while (s.frame() < end) {
    // Fetched again after each step, since a step may change the scene.
    level = s.level();
    if (!level) return out;
    if (level->lossPanel().shown()) return out;
    if (hop < 10 ? level->currentVossik() > hop : level->winPanel().shown()) {
      out.made = true;
      out.endFrame = s.frame();
      out.points = level->levelScore() - before;
      return out;
    }
    if (level->carryingBalloon() && out.balloonFrame < 0) out.balloonFrame = s.frame();
    if (const auto& p = level->pimlet()) {
      double gx, gy;
      if (hop < 10) {
        const auto& v = level->vossik(hop + 1);
        // The mouth lies 16 points from the vossik's position: at rotation 0 that is (x, y - 16),
        // at 90 it is (x + 16, y).
        const double r = v.rotation() * 3.14159265358979 / 180;
        gx = v.x() + 16 * std::sin(r);
        gy = v.y() - 16 * std::cos(r);
      } else {
        gx = level->banana()->x();
        gy = level->banana()->y();
      }
      out.closest = std::min(out.closest, std::hypot(p->x() - gx, p->y() - gy));
    }
    // With balloonFrame 200 and popAfter 10 this holds at frame 209, and the tap lands in frame
    // 210. A popAfter of 0 never gets here.
    if (move.popAfter && !popped && out.balloonFrame >= 0 && s.frame() == out.balloonFrame + *move.popAfter - 1) {
      // touch the balloon where it shows now: the touch lands in the coming frame
      const auto& b = level->balloons()[level->carriedBalloon() - 1];
      out.popX = b.image->x() + level->worldLayer()->x();
      out.popY = b.image->y() + level->worldLayer()->y();
      const std::string pop = tapLine(s.frame() + 1, out.popX, out.popY);
      s.addLines(pop);
      if (lines) *lines += pop;
      popped = true;
    }
    s.step();
  }
  return out;
}

}  // namespace

// jobs must be at least 1, or next would not advance.
std::vector<HopOutcome> tryMoves(LevelSession& session, const std::vector<HopMove>& moves, int jobs) {
  std::vector<HopOutcome> results(moves.size());
  std::size_t next = 0;
  while (next < moves.size()) {
    struct Child {
      pid_t pid;
      int fd;
      std::size_t index;
    };
    std::vector<Child> children;
    for (int j = 0; j < jobs && next < moves.size(); ++j, ++next) {
      int fds[2];
      if (pipe(fds) != 0) {
        std::perror("pv-prover: pipe");
        return results;
      }
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        const HopOutcome out = runMove(session, moves[next], nullptr);
        // The outcome crosses as raw bytes, so HopOutcome must hold plain values only, no pointers
        // or strings.
        const ssize_t wrote = write(fds[1], &out, sizeof out);
        _exit(wrote == static_cast<ssize_t>(sizeof out) ? 0 : 1);
      }
      // With the parent's write end closed, read returns 0 when a child dies without writing,
      // instead of waiting for ever. That move then keeps its default outcome, which counts as not
      // made.
      close(fds[1]);
      children.push_back({pid, fds[0], next});
    }
    for (const Child& c : children) {
      HopOutcome out;
      if (read(c.fd, &out, sizeof out) == static_cast<ssize_t>(sizeof out)) results[c.index] = out;
      close(c.fd);
      int status = 0;
      waitpid(c.pid, &status, 0);
    }
  }
  return results;
}

HopOutcome playMove(LevelSession& session, const HopMove& move, std::string& lines) {
  return runMove(session, move, &lines);
}

}  // namespace pv::prover
