/*
 * Maps a tween's progress to eased progress, clamped so that both ends are exact.
 */
#include "engine/core/easing.h"

#include <cmath>

namespace engine {

double ease(Easing easing, double t) {
  if (t <= 0) return 0;
  // The exponential curves need this: at t = 1 OutExpo's formula gives 1 - 1/1024, not 1.
  if (t >= 1) return 1;
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return -t * (t - 2);
    case Easing::InOutQuad:
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::OutExpo:
      return 1 - std::pow(2.0, -10 * t);
    case Easing::InOutExpo:
      if (t < 0.5) return 0.5 * std::pow(2.0, 10 * (2 * t - 1));
      return 0.5 * (2 - std::pow(2.0, -10 * (2 * t - 1)));
  }
  return t;
}

}  // namespace engine
