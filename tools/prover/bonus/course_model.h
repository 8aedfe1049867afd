#pragma once

#include <array>
#include <vector>

#include "bonus/course.h"
#include "bonus/steering.h"

namespace pv::prover {

/// A convex outline in screen points.
using Outline = std::vector<std::array<double, 2>>;

/// Whether two convex outlines come nearer than `margin` points (separating axes).
bool within(const Outline& a, const Outline& b, double margin);

/// A rocket course as the prover sees it: where everything is after each launched frame
/// and what the rocket's body touches, without running the physics world. The game's
/// own steering and scroll rules move it, so it follows the game frame by frame; the
/// prover keeps a margin for what it leaves out (the bodies' skins).
class CourseModel {
 public:
  static constexpr double kPimletY = 260;

  explicit CourseModel(const bonus::BonusLayout& layout);

  /// The total scroll after launched frame k (1 is the first launched frame).
  double scrolled(int k) const { return scroll_[k]; }
  /// The first launched frame at which the rocket meets the finish line.
  int finishFrame() const { return finish_; }
  int bananaCount() const { return static_cast<int>(bananas_.size()); }

  /// The rocket's body at x with a tilt.
  static Outline rocket(double x, double tilt);
  /// Whether the rocket at frame k comes within `margin` of a log.
  bool hitsLog(int k, const Outline& rocket, double margin) const;
  /// The bananas the rocket touches at frame k, as a bit mask.
  unsigned long long bananasTouched(int k, const Outline& rocket) const;

 private:
  struct Piece {
    Outline outline;  // at the start, before any scroll
    double top, bottom;
  };
  static Piece box(double cx, double cy, double w, double h, double degrees);
  Outline moved(const Piece& p, int k) const;

  std::vector<double> scroll_;
  std::vector<Piece> logs_, bananas_;
  int finish_ = 0;
};

}  // namespace pv::prover
