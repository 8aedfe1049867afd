/*
 * Builds each instrument's sound as a buffer of samples. Pluck, mallet and chime add up decaying
 * sine partials; the others run oscillators or noise through an envelope, in most cases with a
 * filter, sample by sample. Every voice ends in fadeTail. A length called seconds is the whole
 * voice, while one called held has the release added after it.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "envelope.h"
#include "filter.h"
#include "noise.h"
#include "oscillator.h"

namespace synth {

namespace {

constexpr double kNyquistGuard = 18000;

// Ends every voice on silence: a short fade over its last few milliseconds.
void fadeTail(Voice& v, double seconds = 0.01) {
  // Limited to the voice's size, so short and empty voices work too. The last sample is multiplied
  // by exactly 0 and the factor grows going backwards.
  const std::size_t n = std::min(v.size(), framesFor(seconds));
  for (std::size_t k = 0; k < n; ++k) v[v.size() - 1 - k] *= float(double(k) / n);
}

// Partials k*f with amplitude amp(k) and decay time constant tau(k).
template <typename Amp, typename Tau>
Voice additive(double hz, double seconds, int partials, double attack, Amp amp, Tau tau, const double* ratios = nullptr) {
  Voice v(framesFor(seconds), 0.0f);
  for (int k = 1; k <= partials; ++k) {
    const double ratio = ratios ? ratios[k - 1] : double(k);
    const double f = hz * ratio;
    // Stopping here is right only because the ratios rise: a later partial would be higher still.
    // A new ratio table must be in rising order as well.
    if (f > kNyquistGuard) break;
    const double a = amp(k), t = tau(k);
    const double w = 2 * M_PI * f / kRate;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const double time = double(i) / kRate;
      v[i] += float(a * std::sin(w * double(i)) * strikeAt(time, attack, t));
    }
  }
  fadeTail(v);
  return v;
}

}  // namespace

Voice pluck(double hz, double seconds) {
  // Higher partials are weaker and die sooner: in a voice of 1 second the first has a time
  // constant of 0.45 s and the second about 0.28 s.
  return additive(
      hz, seconds, 10, 0.003, [](int k) { return 1.0 / std::pow(k, 1.3); },
      [seconds](int k) { return seconds * 0.45 / (1 + 0.6 * (k - 1)); });
}

Voice mallet(double hz, double seconds) {
  static const double ratios[] = {1.0, 4.0, 9.9};
  // The upper partials give only the knock at the start. In a voice of 1 second the second fades
  // with a time constant of 0.04 s, against 0.35 s for the first.
  return additive(
      hz, seconds, 3, 0.002, [](int k) { return k == 1 ? 1.0 : k == 2 ? 0.35 : 0.12; },
      [seconds](int k) { return k == 1 ? seconds * 0.35 : seconds * 0.08 / k; }, ratios);
}

Voice chime(double hz, double seconds) {
  static const double ratios[] = {1.0, 2.0, 3.01, 4.2, 5.43};
  return additive(
      hz, seconds, 5, 0.002, [](int k) { return 0.9 / k; },
      [seconds](int k) { return seconds * 0.4 / (1 + 0.5 * (k - 1)); }, ratios);
}

Voice bass(double hz, double held) {
  const Adsr env{0.006, 0.12, 0.65, 0.06};
  // The buffer includes the release, so a note held for 0.5 s takes 0.56 s.
  Voice v(framesFor(adsrLength(env, held)), 0.0f);
  Oscillator sine(Wave::Sine), tri(Wave::Triangle);
  OnePole soften(900);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double t = double(i) / kRate;
    const double x = 0.8 * sine.next(hz) + 0.35 * tri.next(hz * 2);
    v[i] = float(soften.process(float(x)) * adsrAt(env, t, held));
  }
  fadeTail(v);
  return v;
}

Voice lead(double hz, double held) {
  const Adsr env{0.01, 0.08, 0.75, 0.07};
  Voice v(framesFor(adsrLength(env, held)), 0.0f);
  Oscillator sq(Wave::Square), sine(Wave::Sine), wobble(Wave::Sine);
  Biquad tone;
  // The cutoff follows the pitch, so low and high notes keep a similar tone, until it stops at
  // 6000 Hz for notes of 1200 Hz and up.
  tone.lowpass(std::min(hz * 5, 6000.0), 0.8);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double t = double(i) / kRate;
    // The vibrato starts after 0.18 s and is full at 0.38 s, at 0.6 percent either way, so short
    // notes stay steady.
    const double vib = 1 + 0.006 * ramp(t, 0.18, 0.2) * wobble.next(5.5);
    const double x = 0.45 * sq.next(hz * vib) + 0.5 * sine.next(hz * vib);
    v[i] = float(tone.process(float(x)) * adsrAt(env, t, held));
  }
  fadeTail(v);
  return v;
}

Voice brass(double hz, double held) {
  const Adsr env{0.04, 0.12, 0.8, 0.12};
  Voice v(framesFor(adsrLength(env, held)), 0.0f);
  Oscillator saw1(Wave::Saw), saw2(Wave::Saw, 0.37), wobble(Wave::Sine);
  // Gets its first setting at sample 0 inside the loop, before it processes anything, and a new
  // one every 32 samples. The cutoff goes from 1.5 times the pitch in silence to 6.5 times at full
  // level.
  Biquad tone;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double t = double(i) / kRate;
    const double level = adsrAt(env, t, held);
    // The brighter the louder: the filter opens with the swell.
    if (i % 32 == 0) tone.lowpass(hz * (1.5 + 5 * level), 0.9);
    const double vib = 1 + 0.005 * ramp(t, 0.2, 0.25) * wobble.next(5);
    // The second saw is 0.4 percent sharp, so the two drift against each other: at 440 Hz they
    // beat about 1.8 times a second.
    const double x = 0.5 * saw1.next(hz * vib) + 0.5 * saw2.next(hz * vib * 1.004);
    v[i] = float(tone.process(float(x)) * level);
  }
  fadeTail(v);
  return v;
}

Voice kick() {
  Voice v(framesFor(0.32), 0.0f);
  Oscillator body(Wave::Sine);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double t = double(i) / kRate;
    // The pitch drops from 138 Hz towards 48 Hz and is near 81 Hz after 35 ms, which gives the
    // thump.
    const double hz = 48 + 90 * std::exp(-t / 0.035);
    v[i] = float(body.next(hz) * strikeAt(t, 0.002, 0.09));
  }
  fadeTail(v, 0.03);
  return v;
}

Voice snare(std::uint32_t seed) {
  Voice v(framesFor(0.22), 0.0f);
  Noise noise(seed);
  Biquad band;
  band.bandpass(2200, 0.8);
  Oscillator tone(Wave::Sine);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double t = double(i) / kRate;
    // The noise has the longer time constant, 55 ms against 30 ms for the tone, so the hit starts
    // with some body and ends as a rattle.
    const double n = band.process(noise.next()) * strikeAt(t, 0.002, 0.055);
    const double b = tone.next(190) * strikeAt(t, 0.002, 0.03);
    v[i] = float(1.4 * n + 0.5 * b);
  }
  fadeTail(v, 0.03);
  return v;
}

Voice hat(std::uint32_t seed, bool open) {
  Voice v(framesFor(open ? 0.3 : 0.08), 0.0f);
  Noise noise(seed);
  Biquad high;
  high.highpass(7000, 0.7);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double t = double(i) / kRate;
    // The open hat rings with five times the time constant of the closed one, which is why its
    // buffer is longer too.
    v[i] = float(high.process(noise.next()) * strikeAt(t, 0.0015, open ? 0.09 : 0.018));
  }
  fadeTail(v, 0.02);
  return v;
}

Voice shaker(std::uint32_t seed) {
  Voice v(framesFor(0.09), 0.0f);
  Noise noise(seed);
  Biquad band;
  band.bandpass(6500, 1.2);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double t = double(i) / kRate;
    // A slower rise than strikeAt gives elsewhere, for a soft start. The decay already runs during
    // the rise, so the peak, at 12 ms, is about 0.62 and not 1.
    const double env = ramp(t, 0, 0.012) * std::exp(-t / 0.025);
    v[i] = float(band.process(noise.next()) * env);
  }
  fadeTail(v, 0.02);
  return v;
}

}  // namespace synth
