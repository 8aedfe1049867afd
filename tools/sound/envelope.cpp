/*
 * Gives the loudness of a sound at a time in seconds, as plain functions without state.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

double heldLevel(const Adsr& e, double t) {
  // With an attack of 0 this branch is not taken, which also avoids a division by zero.
  if (t < e.attack) return t / e.attack;
  const double d = t - e.attack;
  if (d < e.decay) return 1 - (1 - e.sustain) * (d / e.decay);
  return e.sustain;
}

}  // namespace

double adsrAt(const Adsr& e, double t, double held) {
  if (t < 0) return 0;
  if (t < held) return heldLevel(e, t);
  const double r = t - held;
  if (r >= e.release) return 0;
  // The release falls from the level reached when the note ended, so a note let go halfway through
  // its attack fades from 0.5 without a jump.
  return heldLevel(e, held) * (1 - r / e.release);
}

double adsrLength(const Adsr& e, double held) { return held + e.release; }

double strikeAt(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

double ramp(double t, double start, double length) { return std::clamp((t - start) / length, 0.0, 1.0); }

}  // namespace synth
