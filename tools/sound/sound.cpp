/*
 * Holds the sample arithmetic behind the sounds: making silence, adding voices into it, then
 * levelling and shaping the result. Channel c of frame f sits at index f * channels + c, and
 * positions are counted in frames, not samples.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>

namespace synth {

std::size_t framesFor(double seconds) { return std::size_t(std::lround(seconds * kRate)); }

Sound silence(double seconds, int channels) {
  Sound s;
  s.channels = channels;
  s.samples.assign(framesFor(seconds) * channels, 0.0f);
  return s;
}

namespace {

// Writes out[1] only for stereo. The factor of root 2 makes the centre match mono: at pan 0 both
// channels get `gain`, while a hard pan gives one channel about 1.41 times `gain`.
void panGains(int channels, double pan, double gain, double out[2]) {
  if (channels == 1) {
    out[0] = gain;
    return;
  }
  const double a = (std::clamp(pan, -1.0, 1.0) + 1) * M_PI / 4;
  out[0] = gain * std::cos(a) * std::sqrt(2.0);
  out[1] = gain * std::sin(a) * std::sqrt(2.0);
}

void mix(Sound& into, const Voice& voice, std::size_t at, double gain, double pan, bool wrap) {
  const std::size_t n = into.frames();
  if (n == 0) return;
  double g[2];
  panGains(into.channels, pan, gain, g);
  for (std::size_t i = 0; i < voice.size(); ++i) {
    std::size_t f = at + i;
    if (f >= n) {
      if (!wrap) break;
      // Modulo rather than one subtraction, so a voice longer than the loop can wrap more than
      // once: in a loop of 100 frames, frame 250 lands on 50.
      f %= n;
    }
    for (int c = 0; c < into.channels; ++c) into.samples[f * into.channels + c] += float(voice[i] * g[c]);
  }
}

}  // namespace

void mixVoice(Sound& into, const Voice& voice, std::size_t at, double gain, double pan) {
  mix(into, voice, at, gain, pan, false);
}

void mixVoiceLooped(Sound& into, const Voice& voice, std::size_t at, double gain, double pan) {
  mix(into, voice, at, gain, pan, true);
}

double peakOf(const Sound& s) {
  double p = 0;
  for (float x : s.samples) p = std::max(p, double(std::fabs(x)));
  return p;
}

void scaleToPeak(Sound& s, double peak) {
  const double p = peakOf(s);
  // Silence has no level to scale and would divide by zero.
  if (p <= 0) return;
  const double k = peak / p;
  for (float& x : s.samples) x = float(x * k);
}

void removeDc(Sound& s) {
  const std::size_t n = s.frames();
  if (n == 0) return;
  for (int c = 0; c < s.channels; ++c) {
    double sum = 0;
    for (std::size_t f = 0; f < n; ++f) sum += s.samples[f * s.channels + c];
    const double mean = sum / double(n);
    for (std::size_t f = 0; f < n; ++f) s.samples[f * s.channels + c] = float(s.samples[f * s.channels + c] - mean);
  }
}

void fadeEdges(Sound& s, double inSeconds, double outSeconds) {
  const std::size_t n = s.frames();
  // Clamped so a sound shorter than a fade stays in bounds. The outermost frames are multiplied by
  // 0.
  const std::size_t fin = std::min(n, framesFor(inSeconds)), fout = std::min(n, framesFor(outSeconds));
  for (std::size_t f = 0; f < fin; ++f)
    for (int c = 0; c < s.channels; ++c) s.samples[f * s.channels + c] *= float(double(f) / fin);
  for (std::size_t k = 0; k < fout; ++k) {
    const std::size_t f = n - 1 - k;
    for (int c = 0; c < s.channels; ++c) s.samples[f * s.channels + c] *= float(double(k) / fout);
  }
}

void saturate(Voice& v, double drive) {
  // Dividing by this keeps 1 at 1; at a drive of 1.8, a sample of 0.5 rises to about 0.76. `drive`
  // must not be 0.
  const double norm = std::tanh(drive);
  for (float& x : v) x = float(std::tanh(drive * x) / norm);
}

}  // namespace synth
