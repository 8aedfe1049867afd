/*
 * Measures a finished sound and returns the first problem found as text, or an empty string when
 * there is none. Loops and one-shots share the level tests and then part: a loop is judged at its
 * seam and by its mean, a one-shot by its first and last frames.
 */
#include "sound_checks.h"

#include <cmath>
#include <cstdio>

namespace synth {

namespace {

std::string format(const char* what, double value, double limit) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s %.4f (limit %.4f)", what, value, limit);
  return buf;
}

}  // namespace

double seamJump(const Sound& s) {
  const std::size_t n = s.frames();
  if (n < 2) return 0;
  double worst = 0;
  for (int c = 0; c < s.channels; ++c)
    worst = std::fmax(worst, std::fabs(double(s.samples[(n - 1) * s.channels + c]) - s.samples[c]));
  return worst;
}

std::string checkSound(const Sound& s, bool loops) {
  // Comes first because frames() divides by the channel count.
  if (s.channels != 1 && s.channels != 2) return "has " + std::to_string(s.channels) + " channels";
  if (s.frames() == 0) return "is empty";
  // Must precede the peak test: std::max in peakOf keeps its old value when compared with NaN, so
  // a NaN would go unnoticed there.
  for (float x : s.samples)
    if (!std::isfinite(x)) return "has a sample that is not a number";
  const double peak = peakOf(s);
  // A peak exactly at the limit already fails.
  if (peak >= kMaxPeak) return format("clips: peak", peak, kMaxPeak);
  if (peak < kMinPeak) return format("is silent: peak", peak, kMinPeak);
  const std::size_t n = s.frames();
  if (loops) {
    const double seam = seamJump(s);
    if (seam > kMaxSeam) return format("clicks at the loop seam: jump", seam, kMaxSeam);
    for (int c = 0; c < s.channels; ++c) {
      double sum = 0;
      for (std::size_t f = 0; f < n; ++f) sum += s.samples[f * s.channels + c];
      const double mean = sum / double(n);
      if (std::fabs(mean) > kMaxDc) return format("sits off zero: mean", mean, kMaxDc);
    }
  } else {
    for (int c = 0; c < s.channels; ++c) {
      const double first = std::fabs(s.samples[c]), last = std::fabs(s.samples[(n - 1) * s.channels + c]);
      if (first > kMaxEdge) return format("starts with a click: first sample", first, kMaxEdge);
      if (last > kMaxEdge) return format("ends with a click: last sample", last, kMaxEdge);
    }
  }
  return "";
}

}  // namespace synth
