#include "oscillator.h"

#include <cmath>

#include "sound.h"

namespace synth {

namespace {

// The polyBLEP correction around a step at phase 0, for a phase step of dt.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

float Oscillator::next(double hz) {
  const double dt = hz / kRate;
  const double t = phase_;
  double out = 0;
  switch (wave_) {
    case Wave::Sine:
      out = std::sin(2 * M_PI * t);
      break;
    case Wave::Saw:
      out = 2 * t - 1 - polyBlep(t, dt);
      break;
    case Wave::Triangle: {
      // Its harmonics fall off fast enough to need no correction. Starts at 0, rising.
      const double u = t + 0.75;
      out = 2 * std::fabs(2 * (u - std::floor(u)) - 1) - 1;
      break;
    }
    case Wave::Square: {
      out = t < 0.5 ? 1.0 : -1.0;
      out += polyBlep(t, dt);
      double t2 = t + 0.5;
      if (t2 >= 1) t2 -= 1;
      out -= polyBlep(t2, dt);
      break;
    }
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return float(out);
}

}  // namespace synth
