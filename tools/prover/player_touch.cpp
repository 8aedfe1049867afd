/*
 * Turns a planned touch into script lines aimed at where its object shows on the screen, and lists
 * the touches worth trying on the logs. touchesWithin builds each candidate and keeps it only if
 * touchLines gives text for it, so the reach rules live in one place. The aim is taken from the
 * level as it stands at the call, so lines for a later frame assume that the object has not moved
 * by then.
 */
#include "tools/prover/player_touch.h"

#include <cmath>
#include <cstdio>

#include "levels/vossik_level.h"
#include "tools/prover/level_session.h"

namespace pv::prover {
namespace {

/// Frames between the taps of a turn, and the frames a drag takes from down to up.
constexpr int kTapGap = 4;
// The down is in frame 0, the moves in frames 1 to 7 and the up in frame 8. touchFrames relies on
// this layout.
constexpr int kDragFrames = 8;
/// The finger a drag uses; taps take fingers of their own.
constexpr int kDragFinger = 1;

/// Where a player may touch: on the screen, clear of the score bar and the fire button.
bool touchable(double x, double y) {
  // The edges themselves count as touchable. The circle below them covers the fire button: (360,
  // 260) is 60 from its centre and is refused.
  if (x < 8 || x > 472 || y < 48 || y > 312) return false;
  return std::hypot(x - 420, y - 260) > 62;
}

std::string line(long long frame, const char* what, double x, double y) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "at %lld %s %.0f %.0f\n", LevelSession::msForFrame(frame), what, x, y);
  return buf;
}

}  // namespace

int touchFrames(const PlayerTouch& t) {
  switch (t.kind) {
    // Must agree with the frames touchLines writes, since the shot is placed after this span.
    // Three turns tap in frames 0, 4 and 8 and give 10.
    case PlayerTouch::Kind::Turn: return kTapGap * (t.turns - 1) + 2;
    case PlayerTouch::Kind::Slide: return kDragFrames + 1;
    case PlayerTouch::Kind::Pop: return 2;
  }
  return 2;
}

std::string touchLines(const pv::levels::VossikLevel& level, const PlayerTouch& t) {
  // Objects are placed in the world layer; adding the layer's position gives screen points, which
  // the script lines use.
  const double camX = level.worldLayer()->x(), camY = level.worldLayer()->y();
  if (t.kind == PlayerTouch::Kind::Pop) {
    // Object numbers start at 1 and the list at 0, so 0 and numbers past the end give no lines.
    if (t.object < 1 || t.object > static_cast<int>(level.balloons().size())) return {};
    const auto& b = level.balloons()[t.object - 1];
    const double x = b.image->x() + camX, y = b.image->y() + camY;
    return touchable(x, y) ? line(t.frame, "tap", x, y) : std::string();
  }
  if (t.object < 1 || t.object > static_cast<int>(level.logs().size())) return {};
  const auto& log = level.logs()[t.object - 1];
  const double x = log.handle->x() + camX, y = log.handle->y() + camY;
  if (!touchable(x, y)) return {};
  std::string out;
  if (t.kind == PlayerTouch::Kind::Turn) {
    for (int i = 0; i < t.turns; ++i) out += line(t.frame + kTapGap * i, "tap", x, y);
    return out;
  }
  const bool side = log.myMoveMent == "SlideSide";
  const double tx = side ? x + t.by : x, ty = side ? y : y + t.by;
  // The drag must also end on a touchable point, or the whole touch is dropped.
  if (!touchable(tx, ty)) return {};
  char finger[16];
  std::snprintf(finger, sizeof finger, "%d", kDragFinger);
  out += line(t.frame, (std::string("down ") + finger).c_str(), x, y);
  for (int i = 1; i < kDragFrames; ++i) {
    // Runs from 1/7 to 7/7, so the finger is at its target one frame before it lifts.
    const double k = static_cast<double>(i) / (kDragFrames - 1);
    out += line(t.frame + i, (std::string("move ") + finger).c_str(), x + (tx - x) * k, y + (ty - y) * k);
  }
  out += line(t.frame + kDragFrames, (std::string("up ") + finger).c_str(), tx, ty);
  return out;
}

std::vector<PlayerTouch> touchesWithin(const pv::levels::VossikLevel& level, long long from) {
  std::vector<PlayerTouch> out;
  for (const auto& log : level.logs()) {
    PlayerTouch t;
    t.object = log.index;
    t.frame = from;
    if (log.myMoveMent == "Rotate") {
      t.kind = PlayerTouch::Kind::Turn;
      // At 45 degrees a tap, seven taps reach 315 degrees; an eighth would bring the log back to
      // where it began.
      for (int n = 1; n <= 7; ++n) {
        t.turns = n;
        if (!touchLines(level, t).empty()) out.push_back(t);
      }
    } else if (log.myMoveMent == "SlideSide" || log.myMoveMent == "SlideUp") {
      t.kind = PlayerTouch::Kind::Slide;
      // The order matters: the search keeps the earlier of two equally good touches, so shorter
      // drags win ties.
      for (double by : {-50.0, 50.0, -80.0, 80.0, -120.0, 120.0, -160.0, 160.0}) {
        t.by = by;
        if (!touchLines(level, t).empty()) out.push_back(t);
      }
    }
  }
  return out;
}

std::string describe(const PlayerTouch& t) {
  char buf[64];
  switch (t.kind) {
    case PlayerTouch::Kind::Turn: std::snprintf(buf, sizeof buf, "turn log %d x%d", t.object, t.turns); break;
    case PlayerTouch::Kind::Slide: std::snprintf(buf, sizeof buf, "slide log %d by %.0f", t.object, t.by); break;
    case PlayerTouch::Kind::Pop: std::snprintf(buf, sizeof buf, "pop balloon %d", t.object); break;
  }
  return buf;
}

}  // namespace pv::prover
