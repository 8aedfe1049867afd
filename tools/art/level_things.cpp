/*
 * Wraps wood and pimlet drawing in DrawFunctions, and supplies the plank geometry that goes with
 * them. What a picture needs is captured by value, so it can be drawn after the call that made it
 * has returned. structure halves its pieces once and paints them in the given order, while
 * insetPlank uses within to tell joined sides from outer ones.
 */
#include "level_things.h"

#include <cmath>

#include "little_pimlet.h"

namespace art {

DrawFunction flyingPimlet(PimletPainter painter, double r, double dy) {
  return [=](cairo_t* cr, double w, double h) {
    PimletLook look;
    look.lookY = -0.6;
    drawLittlePimlet(cr, w / 2, h / 2 + dy, r, look, true, painter);
  };
}

DrawFunction logPicture(LogMarking marking, LogLook look) {
  return [=](cairo_t* cr, double w, double h) { drawLog(cr, 0, 0, w, h, marking, look); };
}

std::vector<Plank> halved(const std::vector<Plank>& pieces) {
  std::vector<Plank> out = pieces;
  for (Plank& p : out)
    for (OutlinePoint& q : p) {
      q.x /= 2;
      q.y /= 2;
    }
  return out;
}

namespace {

// Whether (x, y) lies in the convex piece `p` or on its edge.
bool within(const Plank& p, double x, double y) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const OutlinePoint& a = p[i];
    const OutlinePoint& b = p[(i + 1) % p.size()];
    // The cross product is the side's length times the point's inward distance, so the tolerance
    // is 1e-6 points whatever the length. Side (0,0)-(10,0) with point (5,-2) gives -20: outside.
    if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < -1e-6 * std::hypot(b.x - a.x, b.y - a.y)) return false;
  }
  return true;
}

}  // namespace

Plank insetPlank(const Plank& plank, double d, const std::vector<Plank>* pieces) {
  const std::size_t n = plank.size();
  struct Line {
    double px, py, ex, ey;
  };
  std::vector<Line> lines;
  for (std::size_t i = 0; i < n; ++i) {
    const OutlinePoint& a = plank[i];
    const OutlinePoint& b = plank[(i + 1) % n];
    const double ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
    bool inner = false;
    // `plank` must be the element of `pieces` itself, since it is skipped by address; a copy would
    // find all its own sides inner.
    if (pieces)
      for (const Plank& other : *pieces)
        if (&other != &plank && within(other, (a.x + b.x) / 2, (a.y + b.y) / 2)) inner = true;
    const double move = inner ? 0 : d;
    lines.push_back({a.x - ey / len * move, a.y + ex / len * move, ex, ey});  // inward is (-ey, ex)
  }
  Plank out;
  for (std::size_t i = 0; i < n; ++i) {
    const Line& l0 = lines[(i + n - 1) % n];
    const Line& l1 = lines[i];
    const double det = l0.ex * l1.ey - l0.ey * l1.ex;
    // Corner i is where the moved sides before and after it meet, so neighbouring sides must not
    // be parallel. For a 10 x 10 square at (0,0) with d = 1, corner 0 has det 100 and t 0.9,
    // giving (1, 1).
    const double t = ((l1.px - l0.px) * l1.ey - (l1.py - l0.py) * l1.ex) / det;
    out.push_back({l0.px + l0.ex * t, l0.py + l0.ey * t});
  }
  return out;
}

void piecesPath(cairo_t* cr, const std::vector<Plank>& pieces, double dx, double dy) {
  for (const Plank& p : pieces) {
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (i == 0) cairo_move_to(cr, p[i].x + dx, p[i].y + dy);
      else cairo_line_to(cr, p[i].x + dx, p[i].y + dy);
    }
    cairo_close_path(cr);
  }
}

DrawFunction structure(const std::vector<Plank>& twiceSize, std::vector<int> order, LogLook look,
                       std::vector<OutlinePoint> bolts) {
  const std::vector<Plank> pieces = halved(twiceSize);
  return [=](cairo_t* cr, double w, double h) {
    for (int i : order) drawPlank(cr, pieces[i], w / 2, h / 2, look);
    for (const OutlinePoint& b : bolts) drawNail(cr, w / 2 + b.x, h / 2 + b.y, 2.4);
  };
}

}  // namespace art
