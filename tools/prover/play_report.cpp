/*
 * Replays a script in a headless session and keeps, for each log, each balloon and the banana, the
 * least gap the pimlet leaves to it in any measured frame. The list of objects is made in the
 * first frame that has a level, in the order logs, balloons, banana. Later frames walk the same
 * order by index, so the order and the counts must not change during a run. The win and the score
 * are read once, after the last frame, and nearList turns the gaps into text.
 */
#include "tools/prover/play_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "levels/vossik_level.h"
#include "tools/prover/level_session.h"
#include "tools/prover/script_shift.h"

namespace pv::prover {
namespace {

/// Gap between a circle and a rotated rectangle centred at (cx, cy).
double gapToBox(double px, double py, double r, double cx, double cy, double w, double h, double degrees) {
  // Turns the offset back by the box's angle, so the box can be treated as upright. A box 100 by
  // 20 turned 90 degrees, with a circle of radius 15 centred 80 below it, gives lx = 80, ox = 30
  // and a gap of 15.
  const double a = -degrees * 3.14159265358979 / 180;
  const double dx = px - cx, dy = py - cy;
  const double lx = dx * std::cos(a) - dy * std::sin(a), ly = dx * std::sin(a) + dy * std::cos(a);
  // Both parts are 0 when the circle's centre is inside the box, so the gap bottoms out at -r. A
  // negative gap means overlap.
  const double ox = std::max(0.0, std::abs(lx) - w / 2), oy = std::max(0.0, std::abs(ly) - h / 2);
  return std::hypot(ox, oy) - r;
}

std::string logName(const pv::levels::Log& log) {
  std::string kind = log.myMoveMent.empty() ? "still" : log.myMoveMent;
  if (log.myMoveMent == "Left" || log.myMoveMent == "Right" || log.myMoveMent == "Up" || log.myMoveMent == "Down")
    kind = "mover";
  // Comes last so that a log that turns is called a spinner even if it also moves.
  if (log.body && std::abs(log.body->angularVelocity()) > 0) kind = "spinner";
  return "log " + std::to_string(log.index) + " (" + kind + ")";
}

}  // namespace

PlayReport reportPlay(const std::string& dataDir, const std::string& assetsDir, int world, int levelNo,
                      const std::string& script, std::FILE* path) {
  PlayReport rep;
  LevelSession s(dataDir, assetsDir, world, levelNo);
  // A malformed script gives the default report: not won, score 0 and no objects.
  if (!s.addLines(script)) return rep;
  long long last = 0;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    long long ms = 0;
    if (std::sscanf(line.c_str(), "at %lld", &ms) == 1) last = std::max(last, ms);
  }
  // Plays on for 150 frames after the last line, 5 seconds at 30 frames a second, so the final
  // shot can play out.
  const long long end = frameOfMs(last) + 150;
  while (s.frame() < end) {
    s.step();
    auto* level = s.level();
    if (!level) continue;
    if (rep.objects.empty()) {
      for (const auto& log : level->logs()) rep.objects.push_back({logName(log)});
      for (const auto& b : level->balloons()) rep.objects.push_back({"balloon " + std::to_string(b.myID)});
      rep.objects.push_back({"banana"});
    }
    const auto& p = level->pimlet();
    if (!p) continue;
    const double r = 15 * level->LevelScale();
    if (path) std::fprintf(path, "%lld %.1f %.1f %d\n", s.frame(), p->x(), p->y(), level->currentVossik());
    std::size_t k = 0;
    for (const auto& log : level->logs()) {
      const auto& im = *log.image;
      // A mirrored image has a negative scale; without abs its size would be negative and the gap
      // too large.
      const double g = gapToBox(p->x(), p->y(), r, im.x(), im.y(), im.width() * std::abs(im.xScale()),
                                im.height() * std::abs(im.yScale()), im.rotation());
      rep.objects[k].gap = std::min(rep.objects[k].gap, g);
      ++k;
    }
    for (const auto& b : level->balloons()) {
      const double g = std::hypot(p->x() - b.image->x(), p->y() - b.image->y()) - r - 15 * level->LevelScale();
      rep.objects[k].gap = std::min(rep.objects[k].gap, g);
      ++k;
    }
    const auto& ban = *level->banana();
    rep.objects[k].gap = std::min(rep.objects[k].gap,
                                  gapToBox(p->x(), p->y(), r, ban.x(), ban.y(), ban.width() * ban.xScale(),
                                           ban.height() * ban.yScale(), ban.rotation()));
  }
  if (auto* level = s.level()) {
    rep.won = level->winPanel().shown();
    rep.score = level->levelScore();
  }
  return rep;
}

std::string nearList(const PlayReport& r, double within) {
  std::string out;
  for (const auto& o : r.objects) {
    if (o.gap > within || o.name == "banana") continue;
    char buf[80];
    // Overlap is shown as 0, so a gap of -3 prints as "0".
    std::snprintf(buf, sizeof buf, "%s%s %.0f", out.empty() ? "" : ", ", o.name.c_str(), std::max(0.0, o.gap));
    out += buf;
  }
  return out.empty() ? "none" : out;
}

}  // namespace pv::prover
