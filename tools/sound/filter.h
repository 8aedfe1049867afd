#pragma once

namespace synth {

/// A second-order filter (the usual audio-cookbook biquads). Set it, then feed it one sample
/// at a time; resetting the kind or frequency mid-sound keeps its state, so sweeps are smooth.
class Biquad {
 public:
  void lowpass(double hz, double q = 0.707);
  void highpass(double hz, double q = 0.707);
  void bandpass(double hz, double q = 1.0);
  float process(float x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// A gentle first-order low-pass.
class OnePole {
 public:
  explicit OnePole(double hz);
  float process(float x);

 private:
  double a_, y_ = 0;
};

}  // namespace synth
