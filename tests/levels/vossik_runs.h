#pragma once
// How much of one level's route another repeats: the longest run of consecutive vossiks
// that two levels place within a few points of each other.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "levels/level_layout.h"

namespace pvtest {

/// The longest run of consecutive vossiks that two levels place within `near` points.
inline int sharedRun(const pv::levels::LevelLayout& a, const pv::levels::LevelLayout& b, double near) {
  int best = 0;
  for (std::size_t i = 0; i < a.vossiks.size(); ++i)
    for (std::size_t j = 0; j < b.vossiks.size(); ++j) {
      int k = 0;
      while (i + k < a.vossiks.size() && j + k < b.vossiks.size() &&
             std::hypot(a.vossiks[i + k].x - b.vossiks[j + k].x, a.vossiks[i + k].y - b.vossiks[j + k].y) <= near)
        ++k;
      best = std::max(best, k);
    }
  return best;
}

}  // namespace pvtest
