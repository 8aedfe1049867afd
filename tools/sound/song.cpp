/*
 * Turns notes given in beats and MIDI numbers into voices and adds them to one stereo buffer that
 * wraps at its end. play and hits only add, so layers build up until finish levels a copy.
 */
#include "song.h"

#include <cmath>

#include "oscillator.h"

namespace synth {

Loop::Loop(double bpm, int beats) : bpm_(bpm) {
  sound_.channels = 2;
  sound_.samples.assign(frameOf(beats) * 2, 0.0f);
}

// Rounds from beat 0 each time, so rounding errors do not add up along the loop.
std::size_t Loop::frameOf(double beat) const { return std::size_t(std::lround(beat * 60.0 / bpm_ * kRate)); }

void Loop::play(const std::vector<Note>& notes, const Instrument& instrument, double gain, double pan) {
  for (const Note& n : notes)
    mixVoiceLooped(sound_, instrument(noteHz(n.midi), secondsOf(n.beats)), frameOf(n.beat), gain * n.gain, pan);
}

void Loop::hits(const std::vector<double>& beats, const std::function<Voice(int)>& hit, double gain, double pan) {
  for (std::size_t i = 0; i < beats.size(); ++i) mixVoiceLooped(sound_, hit(int(i)), frameOf(beats[i]), gain, pan);
}

// No edge fades here: they would cut a dip into the seam.
Sound Loop::finish(double peak) {
  Sound s = sound_;
  removeDc(s);
  scaleToPeak(s, peak);
  return s;
}

std::vector<Note> chord(double beat, double beats, std::initializer_list<double> midis, double gain,
                        double strumBeats) {
  std::vector<Note> out;
  int i = 0;
  for (double m : midis) out.push_back({beat + strumBeats * i++, beats, m, gain});
  return out;
}

}  // namespace synth
