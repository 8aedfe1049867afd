/*
 * Turns a course into boxes and a table of scroll totals, then answers touch questions by geometry
 * alone. The constructor fills the table up to the finish; after that nothing changes, and a query
 * shifts a copy of a box by the entry for its frame. Queries drop boxes outside the rocket's
 * height band before the costlier outline test. Frames past the finish use the last entry, and
 * frames must not be negative.
 */
#include "tools/prover/bonus/course_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bonus/scroll_ramp.h"

namespace pv::prover {

namespace {

void project(const Outline& o, double ax, double ay, double& lo, double& hi) {
  lo = std::numeric_limits<double>::max();
  hi = -lo;
  for (const auto& p : o) {
    const double d = p[0] * ax + p[1] * ay;
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

bool separatedAlongEdges(const Outline& a, const Outline& b, double margin) {
  for (size_t i = 0; i < a.size(); ++i) {
    const auto& p = a[i];
    const auto& q = a[(i + 1) % a.size()];
    // The edge's normal, scaled to length 1 so that margin is in points. Repeated points give no
    // direction and are skipped.
    double nx = q[1] - p[1], ny = p[0] - q[0];
    const double len = std::hypot(nx, ny);
    if (len == 0) continue;
    nx /= len, ny /= len;
    double alo, ahi, blo, bhi;
    project(a, nx, ny, alo, ahi);
    project(b, nx, ny, blo, bhi);
    // A positive margin counts near misses as contact; with -1.5 the outlines must overlap by at
    // least 1.5 on every axis tested.
    if (ahi + margin < blo || bhi + margin < alo) return true;
  }
  return false;
}

}  // namespace

bool within(const Outline& a, const Outline& b, double margin) {
  return !separatedAlongEdges(a, b, margin) && !separatedAlongEdges(b, a, margin);
}

CourseModel::Piece CourseModel::box(double cx, double cy, double w, double h, double degrees) {
  const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
  Piece p;
  for (auto [dx, dy] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    p.outline.push_back({cx + dx * c - dy * s, cy + dx * s + dy * c});
  p.top = p.bottom = cy;
  for (const auto& q : p.outline) p.top = std::min(p.top, q[1]), p.bottom = std::max(p.bottom, q[1]);
  return p;
}

CourseModel::CourseModel(const bonus::BonusLayout& layout) {
  for (const auto& b : layout.bananas) bananas_.push_back(box(b.x + 1, b.y + 1, 38, 22, 0));
  for (const auto& l : layout.logs) {
    const bool longLog = l.kind == bonus::CourseLog::Kind::LongLog;
    // The second kind is 15 x 80 turned by 90 degrees, so it lies 80 wide and 15 tall.
    logs_.push_back(box(l.x, l.y, longLog ? 480 : 15, longLog ? 15 : 80, longLog ? l.rotation : 90));
  }
  // The finish line's lower edge meets the rocket's top (y 230).
  const double finishBottom = layout.finishLineY() + 20;
  bonus::ScrollRamp ramp;
  // Entry 0 is the state before launch, so index k is the total after k frames.
  scroll_.push_back(0);
  double y = 0;
  while (true) {
    y += ramp.frame();
    scroll_.push_back(y);
    // With finishBottom at -500, the table ends at the first total of 729 or more.
    if (finishBottom + y >= 230 - 1) break;
  }
  finish_ = static_cast<int>(scroll_.size()) - 1;
}

Outline CourseModel::rocket(double x, double tilt) {
  const double r = tilt * M_PI / 180, c = std::cos(r), s = std::sin(r);
  Outline o;
  // A kite turned about (x, kPimletY); upright it covers y 230 to 250.
  for (auto [dx, dy] : {std::pair{-20.0, -20.0}, {0.0, -30.0}, {20.0, -20.0}, {0.0, -10.0}})
    o.push_back({x + dx * c - dy * s, kPimletY + dx * s + dy * c});
  return o;
}

Outline CourseModel::moved(const Piece& p, int k) const {
  Outline o = p.outline;
  for (auto& q : o) q[1] += scroll_[k];
  return o;
}

bool CourseModel::hitsLog(int k, const Outline& r, double margin) const {
  const double s = scroll_[std::min<size_t>(k, scroll_.size() - 1)];
  for (const Piece& p : logs_) {
    if (p.bottom + s < 225 - margin || p.top + s > 255 + margin) continue;
    if (within(moved(p, std::min<int>(k, finish_)), r, margin)) return true;
  }
  return false;
}

unsigned long long CourseModel::bananasTouched(int k, const Outline& r) const {
  const double s = scroll_[std::min<size_t>(k, scroll_.size() - 1)];
  unsigned long long mask = 0;
  for (size_t i = 0; i < bananas_.size(); ++i) {
    const Piece& p = bananas_[i];
    // Bit i stands for banana i, so the mask has room for 64.
    if (p.bottom + s < 226 || p.top + s > 254) continue;
    // a point inside, so that the game counts it too
    if (within(moved(p, std::min<int>(k, finish_)), r, -1.5)) mask |= 1ull << i;
  }
  return mask;
}

}  // namespace pv::prover
