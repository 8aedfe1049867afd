#pragma once

// A sound being made: float samples at 44100 Hz, mono or interleaved stereo, with the
// mixing helpers every sound uses.

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;

/// A mono voice: one note or hit, rendered on its own before it is mixed.
using Voice = std::vector<float>;

struct Sound {
  int channels = 1;
  std::vector<float> samples;  ///< interleaved when stereo
  std::size_t frames() const { return samples.size() / channels; }
  double seconds() const { return double(frames()) / kRate; }
};

Sound silence(double seconds, int channels = 1);
std::size_t framesFor(double seconds);

/// Adds `voice` times `gain` into `into` from frame `at`; stereo sounds take it at `pan`
/// (-1 left, 0 centre, 1 right, equal power). What falls past the end is dropped.
void mixVoice(Sound& into, const Voice& voice, std::size_t at, double gain, double pan = 0);
/// The same for a loop: what falls past the end wraps round to the start, so a note that
/// rings over the seam carries on at the top of the loop.
void mixVoiceLooped(Sound& into, const Voice& voice, std::size_t at, double gain, double pan = 0);

/// Scales the sound so its largest sample is `peak`.
void scaleToPeak(Sound& s, double peak);
/// Subtracts each channel's mean (a loop stays a loop).
void removeDc(Sound& s);
/// Linear fades over the first and last seconds, so a one-shot starts and ends on silence.
void fadeEdges(Sound& s, double inSeconds, double outSeconds);
/// Soft saturation: tanh(drive x) / tanh(drive).
void saturate(Voice& v, double drive);

double peakOf(const Sound& s);

}  // namespace synth
