/*
 * Builds one-shot effects from oscillators, filtered noise and instrument voices. Each starts as a
 * mono silence of fixed length, gets its layers through mixVoice, which drops what runs past that
 * length, and is levelled by finishOneShot. Gains in the mixes are therefore relative: they set
 * the balance between layers, and the peak given at the end sets the loudness.
 */
#include "sound_effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "envelope.h"
#include "filter.h"
#include "instruments.h"
#include "noise.h"
#include "oscillator.h"

namespace synth {

namespace {

// Every one-shot ends the same way: at its loudness, starting and ending on silence.
Sound finishOneShot(Sound s, double peak) {
  // Mean first, since removing it moves the peak; fades last, so the shift cannot lift the ends
  // off zero.
  removeDc(s);
  scaleToPeak(s, peak);
  fadeEdges(s, 0.002, 0.015);
  return s;
}

Voice render(double seconds, const std::function<double(double t)>& sample) {
  Voice v(framesFor(seconds));
  // The lambdas keep filter and oscillator state between calls, so each must run once per frame,
  // in order.
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = float(sample(double(i) / kRate));
  return v;
}

}  // namespace

Sound makeBlast() {
  Sound s = silence(0.4);
  Oscillator body(Wave::Sine);
  Voice thump = render(0.4, [&](double t) {
    // Drops from 192 Hz towards 42 Hz; after 45 ms it is at about 97 Hz.
    const double hz = 42 + 150 * std::exp(-t / 0.045);
    return body.next(hz) * strikeAt(t, 0.002, 0.1);
  });
  // Applied to the thump alone, before the puff joins, so the noise is not squashed with it.
  saturate(thump, 1.8);
  Noise noise(1701);
  Biquad dull;
  dull.lowpass(1400, 0.7);
  Voice puff = render(0.4, [&](double t) { return dull.process(noise.next()) * strikeAt(t, 0.001, 0.045); });
  mixVoice(s, thump, 0, 1.0);
  mixVoice(s, puff, 0, 1.3);
  return finishOneShot(s, 0.85);
}

Sound makeEnter() {
  Sound s = silence(0.55);
  mixVoice(s, chime(noteHz(84), 0.3), 0, 0.8);              // C6
  mixVoice(s, chime(noteHz(91), 0.42), framesFor(0.11), 1.0);  // G6
  return finishOneShot(s, 0.7);
}

Sound makeYay() {
  Sound s = silence(1.05);
  // A quick rising arpeggio...
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) mixVoice(s, pluck(noteHz(notes[i]), 0.35), framesFor(i * 0.075), 0.55);
  // ...then the "yaaay": a squeaky voice gliding up with a happy wobble.
  Oscillator tri(Wave::Triangle), sq(Wave::Square), wobble(Wave::Sine);
  Biquad vowel;
  vowel.bandpass(1500, 0.9);
  const double start = 0.3, len = 0.7;
  Voice yay = render(len, [&](double t) {
    // Starts at about 784 Hz and nears 1175 Hz, covering 63 percent of the gap in the first 80 ms.
    const double glide = noteHz(79) + (noteHz(86) - noteHz(79)) * (1 - std::exp(-t / 0.08));
    const double hz = glide * (1 + 0.025 * ramp(t, 0.12, 0.15) * wobble.next(9));
    // The closing fade begins at 0.45 s and reaches zero at 0.7 s, the voice's end.
    const double env = ramp(t, 0, 0.02) * (t < len - 0.25 ? 1.0 : std::max(0.0, (len - t) / 0.25));
    const double x = 0.7 * tri.next(hz) + 0.3 * vowel.process(sq.next(hz));
    return x * env;
  });
  mixVoice(s, yay, framesFor(start), 0.7);
  return finishOneShot(s, 0.75);
}

Sound makeLose() {
  Sound s = silence(1.3);
  struct Step {
    double at, len, midi;
  };
  // "Wah, wah, wah, waaah": each note a muted brass swell, the last with a sinking wobble.
  const Step steps[] = {{0.0, 0.22, 55}, {0.26, 0.22, 54}, {0.52, 0.22, 53}, {0.78, 0.42, 52}};
  for (int k = 0; k < 4; ++k) {
    const Step& st = steps[k];
    const bool last = k == 3;
    // Fresh oscillators and filter for each note, so none inherits the phase or ringing of the one
    // before.
    Oscillator saw(Wave::Saw), wobble(Wave::Sine);
    Biquad mute;
    // The extra 0.08 s holds the release, which overlaps the next note: the first ends at 0.30 s
    // and the second starts at 0.26 s.
    Voice v = render(st.len + 0.08, [&](double t) {
      const double level = std::min(1.0, t / 0.03) * (t < st.len ? 1.0 : std::max(0.0, 1 - (t - st.len) / 0.08));
      // The mute opens and closes: "wah".
      const double open = std::sin(M_PI * std::min(1.0, t / st.len));
      const double hz0 = noteHz(st.midi);
      const double hz = last ? hz0 * (1 - 0.03 * ramp(t, 0.05, 0.35)) * (1 + 0.02 * ramp(t, 0.05, 0.1) * wobble.next(6))
                             : hz0;
      // Retuned about every 32 samples rather than at each one. t = 0 qualifies, so the filter is
      // set before its first sample. The cutoff moves from 300 Hz up to 1800 Hz and back.
      if (int(t * kRate) % 32 == 0) mute.lowpass(300 + 1500 * open, 1.4);
      return mute.process(saw.next(hz)) * level;
    });
    mixVoice(s, v, framesFor(st.at), 1.0);
  }
  return finishOneShot(s, 0.75);
}

Sound makeBounce() {
  Sound s = silence(0.3);
  Oscillator sine(Wave::Sine), tri(Wave::Triangle), spring(Wave::Sine);
  Voice v = render(0.3, [&](double t) {
    // Rises from 180 Hz towards 440 Hz while a 16 Hz wobble of up to 70 Hz either way dies down.
    const double hz = 180 + 260 * (1 - std::exp(-t / 0.03)) + 70 * spring.next(16) * std::exp(-t / 0.12);
    return (0.8 * sine.next(hz) + 0.2 * tri.next(hz * 2)) * strikeAt(t, 0.003, 0.09);
  });
  mixVoice(s, v, 0, 1.0);
  return finishOneShot(s, 0.7);
}

Sound makePop() {
  Sound s = silence(0.15);
  Noise noise(4242);
  Biquad crack;
  crack.highpass(500, 0.7);
  Oscillator thud(Wave::Sine);
  Voice v = render(0.15, [&](double t) {
    const double n = crack.process(noise.next()) * strikeAt(t, 0.0005, 0.016);
    // A short low knock under the crack, sliding from 150 Hz towards 90 Hz.
    const double b = thud.next(150 - 60 * t / 0.15) * strikeAt(t, 0.001, 0.02);
    return n + 0.5 * b;
  });
  mixVoice(s, v, 0, 1.0);
  return finishOneShot(s, 0.8);
}

Sound makeClick() {
  Sound s = silence(0.05);
  Oscillator tick(Wave::Sine);
  Noise noise(99);
  Biquad soft;
  soft.bandpass(3000, 1.0);
  Voice v = render(0.05, [&](double t) {
    return tick.next(1900) * strikeAt(t, 0.0008, 0.006) + 0.6 * soft.process(noise.next()) * strikeAt(t, 0.0005, 0.003);
  });
  mixVoice(s, v, 0, 1.0);
  return finishOneShot(s, 0.45);
}

Sound makeRocket() {
  const double len = 1.5;
  Sound s = silence(len);
  Noise hiss(77), low(78);
  Biquad sweep, rumbleFilter;
  rumbleFilter.lowpass(160, 0.8);
  Voice v = render(len, [&](double t) {
    const double u = t / len;
    // The centre climbs ninefold, from 350 Hz to 3150 Hz at 1.1 s, then stays there.
    if (int(t * kRate) % 32 == 0) sweep.bandpass(350 * std::pow(9.0, std::min(1.0, t / 1.1)), 1.6);
    // Holds full level up to 0.9 s (u = 0.6), then falls in a straight line to zero at 1.5 s.
    const double swell = ramp(t, 0, 0.18) * (u < 0.6 ? 1.0 : std::max(0.0, (1 - u) / 0.4));
    const double whoosh = sweep.process(hiss.next()) * 2.2;
    const double rumble = rumbleFilter.process(low.next()) * 3.0 * std::exp(-t / 0.5);
    return (whoosh + rumble) * swell;
  });
  mixVoice(s, v, 0, 1.0);
  return finishOneShot(s, 0.8);
}

Sound makeFanfare() {
  Sound s = silence(2.5);
  struct Blow {
    double at, held, midi, gain;
  };
  // "Ta-ta-ta-taaa, ta-taaaaa" over a held C major chord.
  const Blow tune[] = {{0.0, 0.11, 67, 0.8}, {0.14, 0.11, 72, 0.8}, {0.28, 0.11, 76, 0.85},
                       {0.42, 0.42, 79, 1.0}, {0.9, 0.12, 76, 0.85}, {1.05, 1.2, 79, 1.0}};
  for (const Blow& b : tune) mixVoice(s, brass(noteHz(b.midi), b.held), framesFor(b.at), 0.7 * b.gain);
  // The chord enters with the last tune note at 1.05 s and is held 0.05 s less. The kicks below
  // mark the starts of the two long notes.
  for (double m : {48.0, 55.0, 60.0, 64.0}) mixVoice(s, brass(noteHz(m), 1.15), framesFor(1.05), 0.18);
  for (double at : {0.42, 1.05}) mixVoice(s, kick(), framesFor(at), 0.3);
  return finishOneShot(s, 0.8);
}

}  // namespace synth
