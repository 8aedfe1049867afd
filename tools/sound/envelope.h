#pragma once

namespace synth {

/// Attack, decay, sustain level and release, in seconds (sustain 0..1).
struct Adsr {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.05;
};

/// The level at time t of a note held for `held` seconds (then released).
double adsrAt(const Adsr& e, double t, double held);

/// The length of a note held for `held` seconds including its release.
double adsrLength(const Adsr& e, double held);

/// A struck sound: a short linear attack, then exponential decay with time constant `tau`.
double strikeAt(double t, double attack, double tau);

/// 0 before `start`, rising linearly to 1 over `length`.
double ramp(double t, double start, double length);

}  // namespace synth
