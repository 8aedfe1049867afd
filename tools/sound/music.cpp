/*
 * Writes two 32-beat loops as lists of notes and beat positions, then renders them layer by layer
 * into a Loop. Each layer is added to the earlier ones with its own gain and pan, so these set
 * only the balance, and finish, called last, sets the level. Entry b of a chord or root table
 * belongs to the bar starting at beat 4b, so the tables and the tune must stay aligned.
 */
#include "music.h"

#include "instruments.h"
#include "song.h"

namespace synth {

namespace {

// Four beats a bar; `bars` is the chord of each bar as three MIDI notes.
std::vector<Note> offbeatStrums(const std::vector<std::initializer_list<double>>& bars) {
  std::vector<Note> out;
  for (std::size_t b = 0; b < bars.size(); ++b)
    for (int k = 0; k < 4; ++k) {
      // Strums fall half a beat after each beat: bar 1 gets 4.5, 5.5, 6.5 and 7.5. The length of
      // 0.45 beat stops just short of the next beat, and the fourth strum is softer.
      auto c = chord(b * 4.0 + k + 0.5, 0.45, bars[b], k == 3 ? 0.85 : 1.0);
      out.insert(out.end(), c.begin(), c.end());
    }
  return out;
}

// The end is exclusive, since a hit on beat `beats` would wrap onto beat 0: everyBeat(32, 1, 2)
// gives 1, 3 and so on up to 31. `step` must be positive or the loop would not end.
std::vector<double> everyBeat(int beats, double offset, double step) {
  std::vector<double> out;
  for (double b = offset; b < beats; b += step) out.push_back(b);
  return out;
}

}  // namespace

Sound makeMenuMusic() {
  Loop loop(120, 32);
  // C  G  Am  F  |  C  G  F  G
  const std::vector<std::initializer_list<double>> chords = {
      {60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}, {60, 64, 67}, {59, 62, 67}, {57, 60, 65}, {59, 62, 67}};
  const double roots[] = {48, 43, 45, 41, 48, 43, 41, 43};
  loop.play(offbeatStrums(chords), pluck, 0.22, -0.35);

  std::vector<Note> bassLine;
  for (int b = 0; b < 8; ++b) {
    const double r = roots[b], at = b * 4.0;
    // Root, fifth, root, octave: in the first bar 48, 55, 48 and 60.
    bassLine.push_back({at, 1.4, r});
    bassLine.push_back({at + 1.5, 0.45, r + 7, 0.8});
    bassLine.push_back({at + 2, 0.9, r});
    bassLine.push_back({at + 3, 0.9, r + 12, 0.8});
  }
  loop.play(bassLine, bass, 0.28, 0.0);

  // The tune, on a mallet, with a soft echo to the right.
  const std::vector<Note> tune = {
      {0, 1, 76}, {1, 1, 79}, {2, 1, 84}, {3, 1, 79},                      // C
      {4, 1, 83}, {5, 0.5, 86}, {5.5, 0.5, 83}, {6, 2, 79},               // G
      {8, 1, 81}, {9, 1, 84}, {10, 1, 88}, {11, 1, 84},                    // Am
      {12, 1.5, 81}, {13.5, 0.5, 79}, {14, 1, 77}, {15, 1, 81},           // F
      {16, 1, 79}, {17, 0.5, 76}, {17.5, 0.5, 79}, {18, 1, 84}, {19, 1, 88},  // C
      {20, 1, 86}, {21, 1, 83}, {22, 1, 79}, {23, 1, 83},                  // G
      {24, 1, 84}, {25, 1, 81}, {26, 1, 77}, {27, 0.5, 81}, {27.5, 0.5, 84},  // F
      {28, 1, 83}, {29, 1, 86}, {30, 2, 79},                               // G
  };
  const Instrument ring = [](double hz, double s) { return mallet(hz, s + 0.5); };
  loop.play(tune, ring, 0.3, 0.05);
  std::vector<Note> echo = tune;
  // Three quarters of a beat is 0.375 s at 120 bpm. The last echo starts at beat 30.75 and runs
  // over the seam.
  for (Note& n : echo) n.beat += 0.75;
  loop.play(echo, ring, 0.09, 0.6);

  loop.hits(everyBeat(32, 0, 2), [](int) { return kick(); }, 0.42, 0);
  loop.hits(everyBeat(32, 1, 2), [](int i) { return snare(100 + i); }, 0.3, 0.1);
  // Ticks on each half beat except beat 0, 63 in all; the index gives each its own seed.
  loop.hits(everyBeat(32, 0.5, 0.5), [](int i) { return shaker(500 + i); }, 0.3, 0.3);
  return loop.finish(0.8);
}

Sound makeLevel1Music() {
  Loop loop(140, 32);
  // Em  C  G  D  |  Em  C  G  D
  const double roots[] = {40, 36, 43, 38, 40, 36, 43, 38};
  const std::vector<std::vector<double>> arps = {{64, 67, 71, 76}, {60, 64, 67, 72}, {62, 67, 71, 74},
                                                 {62, 66, 69, 74}, {64, 67, 71, 76}, {60, 64, 67, 72},
                                                 {62, 67, 71, 74}, {62, 66, 69, 74}};
  std::vector<Note> bassLine, arp;
  for (int b = 0; b < 8; ++b) {
    for (int e = 0; e < 8; ++e) {
      // Steps 2 and 6, the bar's second and fourth beats, jump an octave; the steps between beats
      // are softer.
      const double octave = (e % 4 == 2) ? 12 : 0;
      bassLine.push_back({b * 4.0 + e * 0.5, 0.4, roots[b] + octave, e % 2 ? 0.75 : 1.0});
    }
    for (int s = 0; s < 16; ++s) {
      // Indexes into the bar's arpeggio, so each row of `arps` needs at least four notes. Bar 0
      // plays 64, 67, 71, 76, 71, 67, 71, 76 twice, raised an octave.
      static const int order[] = {0, 1, 2, 3, 2, 1, 2, 3};
      arp.push_back({b * 4.0 + s * 0.25, 0.22, arps[b][order[s % 8]] + 12, s % 4 == 0 ? 1.0 : 0.7});
    }
  }
  loop.play(bassLine, bass, 0.3, 0);
  loop.play(arp, pluck, 0.12, 0.45);

  const std::vector<Note> tune = {
      {0, 0.5, 71}, {0.5, 0.5, 76}, {1, 1, 79}, {2, 0.5, 78}, {2.5, 0.5, 76}, {3, 1, 71},    // Em
      {4, 0.5, 72}, {4.5, 0.5, 76}, {5, 1, 79}, {6, 1, 81}, {7, 1, 79},                     // C
      {8, 1.5, 83}, {9.5, 0.5, 81}, {10, 1, 79}, {11, 1, 74},                              // G
      {12, 1, 78}, {13, 0.5, 81}, {13.5, 0.5, 78}, {14, 2, 74},                            // D
      {16, 0.5, 76}, {16.5, 0.5, 79}, {17, 1, 83}, {18, 0.5, 83}, {18.5, 0.5, 81}, {19, 1, 79},  // Em
      {20, 1, 76}, {21, 1, 79}, {22, 1.5, 84}, {23.5, 0.5, 83},                            // C
      {24, 1, 83}, {25, 0.5, 81}, {25.5, 0.5, 79}, {26, 1, 74}, {27, 1, 79},               // G
      {28, 1.5, 81}, {29.5, 0.5, 78}, {30, 1, 74}, {31, 1, 78},                            // D
  };
  const Instrument leadVoice = [](double hz, double s) { return lead(hz, s * 0.9); };
  loop.play(tune, leadVoice, 0.3, -0.1);
  std::vector<Note> echo = tune;
  for (Note& n : echo) n.beat += 0.75;
  loop.play(echo, leadVoice, 0.08, -0.6);

  loop.hits(everyBeat(32, 0, 1), [](int) { return kick(); }, 0.45, 0);
  loop.hits(everyBeat(32, 1, 2), [](int i) { return snare(900 + i); }, 0.35, 0.05);
  std::vector<double> closed, open;
  // Beats 7.5, 15.5, 23.5 and 31.5, the last half beat of every second bar, go to the open list;
  // the other 28 stay closed. Separate lists allow a different voice and gain.
  for (double b = 0.5; b < 32; b += 1) (int(b) % 8 == 7 ? open : closed).push_back(b);
  loop.hits(closed, [](int i) { return hat(1300 + i); }, 0.2, 0.25);
  loop.hits(open, [](int i) { return hat(1700 + i, true); }, 0.15, 0.25);
  return loop.finish(0.8);
}

}  // namespace synth
