#pragma once

// A tiny sequencer for the music loops: notes on a beat grid, played by an instrument into
// a stereo loop that wraps at its end.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "sound.h"

namespace synth {

struct Note {
  double beat;   ///< start, in beats from the top of the loop
  double beats;  ///< length
  double midi;   ///< pitch (MIDI number)
  double gain = 1;
};

/// A note's voice from its pitch in Hz and its length in seconds.
using Instrument = std::function<Voice(double hz, double seconds)>;

class Loop {
 public:
  /// A silent stereo loop of `beats` beats at `bpm`, rounded to whole frames.
  Loop(double bpm, int beats);

  std::size_t frameOf(double beat) const;
  double secondsOf(double beats) const { return beats * 60.0 / bpm_; }

  /// Plays every note with `instrument` at `gain` and `pan`, wrapping over the seam.
  void play(const std::vector<Note>& notes, const Instrument& instrument, double gain, double pan);
  /// Places a prepared hit at every listed beat.
  void hits(const std::vector<double>& beats, const std::function<Voice(int index)>& hit, double gain, double pan);
  /// Finishes the loop: no DC, peak at `peak`.
  Sound finish(double peak);

 private:
  double bpm_;
  Sound sound_;
};

/// A chord: the same start and length for several pitches, strummed `strumBeats` apart.
std::vector<Note> chord(double beat, double beats, std::initializer_list<double> midis, double gain = 1,
                        double strumBeats = 0.02);

}  // namespace synth
