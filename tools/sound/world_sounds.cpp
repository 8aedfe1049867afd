/*
 * Synthesizes one effect and two level tunes. The effect is computed sample by sample into two
 * voices, which are mixed and then levelled. The tunes instead build note lists bar by bar, play
 * them into a Loop through instruments, add drum hits, and call finish last to get the Sound. Both
 * tunes span 32 beats, eight bars of four, and their note and hit positions count beats from the
 * loop's start.
 */
#include "world_sounds.h"

#include <cmath>

#include "envelope.h"
#include "filter.h"
#include "instruments.h"
#include "noise.h"
#include "oscillator.h"
#include "song.h"

namespace synth {

Sound makeSuck() {
  const double length = 0.75;
  Sound s = silence(length);
  // Rushing air, swelling then drawn down through a falling band.
  Noise noise(2718);
  Biquad band;
  Voice air(framesFor(length));
  for (std::size_t i = 0; i < air.size(); ++i) {
    const double t = double(i) / kRate;
    // The band's centre starts at 2780 Hz and sinks towards 180 Hz, passing about 1136 Hz at 0.22
    // s.
    band.bandpass(2600 * std::exp(-t / 0.22) + 180, 2.2);
    // The fmax holds the decay at 1 until 0.18 s, so it takes over only after the swell; by 0.38 s
    // it is down to about 37%.
    const double swell = ramp(t, 0, 0.18) * std::exp(-std::fmax(0, t - 0.18) / 0.2);
    air[i] = float(band.process(noise.next()) * swell);
  }
  // The gulp: a tone sliding far down, with a soft wobble as it goes.
  Oscillator tone(Wave::Triangle);
  Voice gulp(framesFor(length));
  for (std::size_t i = 0; i < gulp.size(); ++i) {
    const double t = double(i) / kRate;
    // The 11 Hz wobble scales only the sliding part, so it dies away with the slide: about 37 Hz
    // either way at first, 14 Hz by 0.16 s, and almost none near the 70 Hz floor.
    const double hz = 70 + 620 * std::exp(-t / 0.16) * (1 + 0.06 * std::sin(t * 2 * M_PI * 11));
    gulp[i] = float(tone.next(hz) * ramp(t, 0.02, 0.08) * std::exp(-t / 0.3));
  }
  mixVoice(s, air, 0, 1.0);
  mixVoice(s, gulp, 0, 0.8);
  // The offset goes first, since shifting the samples would change a peak already set. The fade
  // comes last so that no later shift lifts the edges off zero.
  removeDc(s);
  scaleToPeak(s, 0.75);
  fadeEdges(s, 0.003, 0.05);
  return s;
}

Sound makeLevel2Music() {
  Loop loop(104, 32);
  // Am  F  C  G  |  Am  F  Dm  E
  const double roots[] = {45, 41, 48, 43, 45, 41, 50, 40};
  const double arps[][4] = {{69, 72, 76, 81}, {65, 69, 72, 77}, {67, 72, 76, 79}, {67, 71, 74, 79},
                            {69, 72, 76, 81}, {65, 69, 72, 77}, {65, 69, 74, 77}, {68, 71, 76, 80}};
  std::vector<Note> bassLine, bells, pad;
  for (int b = 0; b < 8; ++b) {
    // Eighth notes an octave below the root, weaker on the offbeats. The seventh jumps up an
    // octave: in the first bar 33 repeats, with 45 at beat 3.
    for (int e = 0; e < 8; ++e) bassLine.push_back({b * 4.0 + e * 0.5, 0.35, roots[b] - 12 + (e == 6 ? 12 : 0), e % 2 ? 0.6 : 1.0});
    for (int s = 0; s < 8; ++s) {
      static const int order[] = {0, 2, 1, 3, 2, 1, 3, 2};
      // The order table breaks up the plain rising chord. The first bar plays 81, 88, 84, 93, 88,
      // 84, 93, 88 after the octave shift.
      bells.push_back({b * 4.0 + s * 0.5, 0.4, arps[b][order[s]] + 12, s == 0 ? 1.0 : 0.65});
    }
    pad.push_back({b * 4.0, 3.8, arps[b][0] - 12, 0.8});
    pad.push_back({b * 4.0, 3.8, arps[b][2] - 12, 0.6});
  }
  loop.play(bassLine, bass, 0.3, 0);
  // The extra 0.4 s lets each bell ring over the notes after it.
  const Instrument ring = [](double hz, double s) { return chime(hz, s + 0.4); };
  loop.play(bells, ring, 0.1, 0.5);
  const Instrument swell = [](double hz, double s) { return brass(hz, s); };
  loop.play(pad, swell, 0.07, -0.4);

  const std::vector<Note> tune = {
      {0, 1.5, 76}, {1.5, 0.5, 74}, {2, 2, 72},                        // Am
      {4, 1, 69}, {5, 1, 72}, {6, 2, 77},                              // F
      {8, 1.5, 79}, {9.5, 0.5, 76}, {10, 1, 72}, {11, 1, 76},          // C
      {12, 3, 74}, {15, 1, 71},                                        // G
      {16, 1.5, 76}, {17.5, 0.5, 79}, {18, 2, 81},                     // Am
      {20, 1, 77}, {21, 1, 76}, {22, 2, 72},                           // F
      {24, 1, 74}, {25, 1, 77}, {26, 1.5, 81}, {27.5, 0.5, 77},        // Dm
      {28, 2, 76}, {30, 1, 71}, {31, 1, 68},                           // E
  };
  const Instrument leadVoice = [](double hz, double s) { return lead(hz, s * 0.95); };
  loop.play(tune, leadVoice, 0.22, -0.1);
  std::vector<Note> echo = tune;
  // A copy of the tune, 1.5 beats late. Its last note starts at 32.5, past the 32-beat loop, so
  // this relies on Loop accepting such beats.
  for (Note& n : echo) n.beat += 1.5;
  loop.play(echo, leadVoice, 0.07, 0.7);

  std::vector<double> kicks, snares, hats;
  // Even beats get the kick and odd ones the snare. Whole and half steps are exact in a double, so
  // the counters don't drift.
  for (double b = 0; b < 32; b += 1) (int(b) % 2 ? snares : kicks).push_back(b);
  for (double b = 0.5; b < 32; b += 1) hats.push_back(b);
  loop.hits(kicks, [](int) { return kick(); }, 0.4, 0);
  loop.hits(snares, [](int i) { return snare(3100 + i); }, 0.2, -0.05);
  loop.hits(hats, [](int i) { return hat(3300 + i); }, 0.14, 0.3);
  return loop.finish(0.8);
}

Sound makeLevel3Music() {
  Loop loop(132, 32);
  // F  Dm  Bb  C  |  F  Dm  Gm  C
  const double roots[] = {41, 38, 46, 48, 41, 38, 43, 48};
  const double chords[][3] = {{65, 69, 72}, {62, 65, 69}, {62, 65, 70}, {64, 67, 72},
                              {65, 69, 72}, {62, 65, 69}, {62, 67, 70}, {64, 67, 72}};
  std::vector<Note> bassLine, strums;
  for (int b = 0; b < 8; ++b) {
    const double at = b * 4.0, r = roots[b];
    bassLine.push_back({at, 0.9, r});
    // The third beat takes the fifth above the root, slightly softer: 41 is followed by 48 in the
    // first bar.
    bassLine.push_back({at + 2, 0.9, r + 7, 0.85});
    // Strums fall on the second and fourth beats, between the bass notes.
    for (double k : {1.0, 3.0}) {
      auto c = chord(at + k, 0.6, {chords[b][0], chords[b][1], chords[b][2]}, 0.9);
      strums.insert(strums.end(), c.begin(), c.end());
    }
  }
  loop.play(bassLine, bass, 0.3, 0);
  loop.play(strums, pluck, 0.16, -0.35);

  const std::vector<Note> tune = {
      {0, 1, 72}, {1, 1, 77}, {2, 1, 81}, {3, 1, 77},                   // F
      {4, 1, 74}, {5, 0.5, 77}, {5.5, 0.5, 74}, {6, 2, 69},             // Dm
      {8, 1, 70}, {9, 1, 74}, {10, 1, 77}, {11, 1, 82},                 // Bb
      {12, 1.5, 81}, {13.5, 0.5, 79}, {14, 2, 76},                      // C
      {16, 1, 77}, {17, 1, 81}, {18, 1, 84}, {19, 1, 81},               // F
      {20, 1, 77}, {21, 1, 74}, {22, 1, 77}, {23, 1, 81},               // Dm
      {24, 1, 79}, {25, 0.5, 82}, {25.5, 0.5, 79}, {26, 1, 74}, {27, 1, 70},  // Gm
      {28, 1, 72}, {29, 1, 76}, {30, 2, 77},                            // C
  };
  const Instrument ring = [](double hz, double s) { return mallet(hz, s + 0.45); };
  loop.play(tune, ring, 0.3, 0.05);
  std::vector<Note> sparkle = tune;
  for (Note& n : sparkle) {
    // Doubles the melody an octave up, so 72 becomes 84, at 0.6 of each note's gain.
    n.midi += 12;
    n.gain *= 0.6;
  }
  const Instrument bell = [](double hz, double s) { return chime(hz, s * 0.6 + 0.2); };
  loop.play(sparkle, bell, 0.06, 0.55);

  // Sleigh bells on every eighth, a soft kick on the first and third beats.
  std::vector<double> bells, kicks;
  for (double b = 0; b < 32; b += 0.5) bells.push_back(b);
  for (double b = 0; b < 32; b += 2) kicks.push_back(b);
  loop.hits(bells, [](int i) { return shaker(7000 + i); }, 0.34, 0.25);
  loop.hits(kicks, [](int) { return kick(); }, 0.34, 0);
  return loop.finish(0.8);
}

}  // namespace synth
