/*
 * Builds a looping tune and three one-shots by adding mono voices into a sound and then levelling
 * it. The tune goes through Loop, whose notes sit on a beat grid and wrap past the end. The
 * one-shots are placed with mixVoice, which drops what falls past the end, and leave through
 * finishOneShot. Noise seeds are fixed, so the result repeats from run to run.
 */
#include "intro_sounds.h"

#include <cmath>
#include <functional>
#include <vector>

#include "envelope.h"
#include "filter.h"
#include "instruments.h"
#include "noise.h"
#include "oscillator.h"
#include "song.h"

namespace synth {

namespace {

// The order matters: removing the mean shifts the samples, so it comes before scaling, and the
// fades come last so the first and last frames end up at zero. A fade only lowers samples, so it
// cannot push the level above `peak`.
Sound finishOneShot(Sound s, double peak) {
  removeDc(s);
  scaleToPeak(s, peak);
  fadeEdges(s, 0.002, 0.02);
  return s;
}

// Calls `sample` once per frame in time order. The callers' lambdas advance oscillators and
// filters held by reference, so skipping, repeating or reordering calls would change pitch and
// tone.
Voice render(double seconds, const std::function<double(double t)>& sample) {
  Voice v(framesFor(seconds));
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = float(sample(double(i) / kRate));
  return v;
}

/// One sung "aah": a slightly detuned saw pair through the vowel's two formants, with a
/// slow vibrato, swelling in over `attack` and fading over the last `release` seconds.
Voice aah(double hz, double seconds, double attack, double release, double vibratoPhase) {
  Oscillator a(Wave::Saw), b(Wave::Saw, 0.37);
  Biquad f1, f2;
  f1.bandpass(750, 2.2);
  f2.bandpass(1150, 3.0);
  OnePole soften(2600);
  return render(seconds, [&](double t) {
    const double vib = 1 + 0.006 * std::sin(2 * M_PI * 5.2 * t + vibratoPhase) * ramp(t, 0.3, 0.6);
    // The two saws sit 0.3 percent either side of the pitch; at 440 Hz they differ by about 2.6
    // Hz, heard as a slow beating.
    const double x = 0.5 * a.next(hz * vib * 1.003) + 0.5 * b.next(hz * vib * 0.997);
    const double sung = f1.process(float(x)) + 0.6 * f2.process(float(x));
    const double env = ramp(t, 0, attack) * std::min(1.0, std::max(0.0, (seconds - t) / release));
    return soften.process(float(sung)) * env;
  });
}

}  // namespace

Sound makeIntroMusic() {
  Loop loop(96, 32);
  // Fmaj7  Em7  Dm7  G  |  Fmaj7  Em7  Dm7  Gsus G
  const std::vector<std::initializer_list<double>> pads = {{53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60},
                                                           {55, 59, 62, 65}, {53, 57, 60, 64}, {52, 55, 59, 62},
                                                           {50, 53, 57, 60}, {55, 60, 62, 67}};
  const double roots[] = {41, 40, 38, 43, 41, 40, 38, 43};
  std::vector<Note> padNotes, bassLine, sparkle;
  for (int b = 0; b < 8; ++b) {
    auto c = chord(b * 4.0, 3.6, pads[b], 1.0, 0.06);
    padNotes.insert(padNotes.end(), c.begin(), c.end());
    bassLine.push_back({b * 4.0, 1.8, roots[b]});
    // The second bass note is a fifth (7 semitones) above the root, and softer.
    bassLine.push_back({b * 4.0 + 2.5, 1.2, roots[b] + 7, 0.7});
    // A rippling arpeggio on the off-beats, like something twinkling far away.
    const auto& notes = pads[b];
    int k = 0;
    // Braces evaluate left to right, so the gain test sees k already raised: the four notes land
    // 0.5, 1.25, 2 and 2.75 beats into the bar with gains 0.8, 1, 0.8 and 1.
    for (double m : notes) sparkle.push_back({b * 4.0 + 0.5 + k++ * 0.75, 0.5, m + 24, k % 2 ? 0.8 : 1.0});
  }
  const Instrument soft = [](double hz, double s) { return pluck(hz, s * 1.2); };
  loop.play(padNotes, soft, 0.12, -0.3);
  loop.play(bassLine, bass, 0.26, 0);
  const Instrument bell = [](double hz, double s) { return chime(hz, s + 0.6); };
  loop.play(sparkle, bell, 0.08, 0.5);

  // A curious tune that tiptoes, waits, and tiptoes again.
  const std::vector<Note> tune = {
      {0, 0.5, 72}, {0.5, 0.5, 74}, {1, 1.5, 76}, {3, 1, 79},                // Fmaj7
      {4, 0.5, 79}, {4.5, 0.5, 77}, {5, 1.5, 76}, {7, 1, 74},                // Em7
      {8, 0.5, 72}, {8.5, 0.5, 74}, {9, 1, 77}, {10, 1, 81}, {11, 1, 79},    // Dm7
      {12, 2.5, 74}, {15, 0.5, 71}, {15.5, 0.5, 74},                         // G
      {16, 0.5, 72}, {16.5, 0.5, 74}, {17, 1.5, 76}, {19, 1, 81},            // Fmaj7
      {20, 0.5, 83}, {20.5, 0.5, 81}, {21, 1.5, 79}, {23, 1, 76},            // Em7
      {24, 1, 77}, {25, 1, 76}, {26, 1, 74}, {27, 1, 72},                    // Dm7
      {28, 2, 74}, {30, 2, 79},                                              // Gsus G
  };
  const Instrument ring = [](double hz, double s) { return mallet(hz, s + 0.6); };
  loop.play(tune, ring, 0.3, 0.05);
  std::vector<Note> echo = tune;
  // The copy runs 0.75 beat (about 0.47 s) late. Its last note starts at beat 30.75 and lasts past
  // beat 32, so its end wraps to the top.
  for (Note& n : echo) n.beat += 0.75;
  loop.play(echo, ring, 0.08, -0.55);

  std::vector<double> ticks;
  for (double b = 0; b < 32; b += 1) ticks.push_back(b + 0.5);
  loop.hits(ticks, [](int i) { return shaker(2100 + i); }, 0.16, 0.25);
  std::vector<double> kicks;
  for (double b = 0; b < 32; b += 4) kicks.push_back(b);
  loop.hits(kicks, [](int) { return kick(); }, 0.25, 0);
  return loop.finish(0.7);
}

Sound makeBlink() {
  const double len = 0.14;
  Sound s = silence(len);
  Oscillator tone(Wave::Sine);
  Voice v = render(len, [&](double t) {
    const double hz = 1100 + 900 * (t / len);
    return tone.next(hz) * strikeAt(t, 0.004, 0.03);
  });
  mixVoice(s, v, 0, 1.0);
  return finishOneShot(s, 0.5);
}

Sound makeChoir() {
  const double len = 3.2;
  Sound s = silence(len, 2);
  // A bright C major chord, the top voices entering a moment later.
  struct Singer {
    double midi, at, pan, gain;
  };
  const Singer singers[] = {{60, 0.0, -0.4, 0.9}, {64, 0.05, 0.3, 0.8}, {67, 0.1, -0.15, 0.8},
                            {72, 0.35, 0.45, 0.7}, {76, 0.5, -0.5, 0.55}, {48, 0.0, 0, 0.6}};
  int k = 0;
  for (const Singer& g : singers) {
    // Later singers get shorter voices so that all six end together at 3.2 s; the phase step of
    // 1.3 keeps their vibratos apart.
    const double held = len - g.at;
    mixVoice(s, aah(noteHz(g.midi), held, 0.7, 1.1, k++ * 1.3), framesFor(g.at), g.gain, g.pan);
  }
  // A shimmer of bells on top.
  for (int i = 0; i < 4; ++i) mixVoice(s, chime(noteHz(84 + (i % 2) * 7), 0.8), framesFor(0.3 + i * 0.35), 0.12, i % 2 ? 0.6 : -0.6);
  return finishOneShot(s, 0.75);
}

Sound makePlane() {
  const double len = 4.0;
  Sound s = silence(len, 2);
  Oscillator engine(Wave::Saw), prop(Wave::Sine);
  Noise wind(404);
  Biquad buzz, air;
  buzz.lowpass(900, 1.2);
  air.bandpass(700, 0.8);
  Voice v = render(len, [&](double t) {
    const double u = t / len;
    // Nearing, then going away: a little higher coming, lower going.
    const double hz = 95 * (1.06 - 0.12 * u);
    // Swings the engine's level between 0.3 and 1, 28 times a second.
    const double chop = 0.65 + 0.35 * std::sin(2 * M_PI * 28 * t);
    // A bell curve: 1 at the midpoint and about 0.06 at the ends, which lifts the level from about
    // a fifth to full and back.
    const double near = std::exp(-std::pow((u - 0.5) / 0.3, 2));
    const double x = buzz.process(float(engine.next(hz))) * chop + 0.3 * air.process(wind.next()) + 0.2 * prop.next(hz * 2);
    return x * (0.15 + 0.85 * near) * ramp(t, 0, 0.3) * std::min(1.0, (len - t) / 0.4);
  });
  // Heard on the left first, then on the right.
  Voice left(v.size()), right(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double u = double(i) / v.size();
    // Cosine and sine keep the summed power constant while the sound crosses; halfway, both are
    // about 0.71.
    left[i] = float(v[i] * std::cos(u * M_PI / 2));
    right[i] = float(v[i] * std::sin(u * M_PI / 2));
  }
  // At pan -1 and 1 each voice reaches one channel only, so the gains above are the whole pan.
  mixVoice(s, left, 0, 1.0, -1);
  mixVoice(s, right, 0, 1.0, 1);
  return finishOneShot(s, 0.7);
}

}  // namespace synth
