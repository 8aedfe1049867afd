#pragma once

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw };

/// A phase-accumulating oscillator: call next() once a sample with the frequency for that
/// sample, so glides and vibrato stay continuous. Square and saw are band-limited
/// (polyBLEP) so high notes do not alias into hiss.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double startPhase = 0) : wave_(wave), phase_(startPhase) {}
  float next(double hz);

 private:
  Wave wave_;
  double phase_;  // 0..1
};

/// Hz of a MIDI note number (69 is A4 = 440 Hz).
double noteHz(double midi);

}  // namespace synth
