/*
 * Works out filter coefficients from a frequency and runs samples through them one by one. Setting
 * a Biquad changes only its coefficients, while process alone changes its history of two inputs
 * and two outputs.
 */
#include "filter.h"

#include <algorithm>
#include <cmath>

#include "sound.h"

namespace synth {

namespace {

struct Parts {
  double cosw, alpha;
};

Parts parts(double hz, double q) {
  // The limits keep the frequency above zero and below half the sample rate, where the formulas
  // stop being usable.
  const double w = 2 * M_PI * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

void Biquad::lowpass(double hz, double q) {
  const Parts p = parts(hz, q);
  const double a0 = 1 + p.alpha;
  b0_ = (1 - p.cosw) / 2 / a0;
  b1_ = (1 - p.cosw) / a0;
  b2_ = b0_;
  a1_ = -2 * p.cosw / a0;
  a2_ = (1 - p.alpha) / a0;
}

void Biquad::highpass(double hz, double q) {
  const Parts p = parts(hz, q);
  const double a0 = 1 + p.alpha;
  b0_ = (1 + p.cosw) / 2 / a0;
  b1_ = -(1 + p.cosw) / a0;
  b2_ = b0_;
  a1_ = -2 * p.cosw / a0;
  a2_ = (1 - p.alpha) / a0;
}

void Biquad::bandpass(double hz, double q) {
  const Parts p = parts(hz, q);
  const double a0 = 1 + p.alpha;
  b0_ = p.alpha / a0;
  b1_ = 0;
  b2_ = -p.alpha / a0;
  a1_ = -2 * p.cosw / a0;
  a2_ = (1 - p.alpha) / a0;
}

float Biquad::process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value must be shifted first, or both history slots would hold the newest sample.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return float(y);
}

// The higher the frequency, the closer this is to 1 and the faster the output follows the input.
OnePole::OnePole(double hz) : a_(1 - std::exp(-2 * M_PI * hz / kRate)) {}

float OnePole::process(float x) {
  y_ += a_ * (x - y_);
  return float(y_);
}

}  // namespace synth
