#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace engine {

/// Sound through SDL_mixer, on its numbered channels 1 to 10 (channel 0 is never used).
/// Every file, streams included, is decoded whole into a chunk: SDL_mixer's music stream
/// cannot play on a numbered channel. The mixer's fades run on the wall clock; the game
/// keeps its own record of the channels and only tells the mixer what to play.
class SdlMixerOutput : public AudioOutput {
 public:
  /// Takes over an audio device already opened with Mix_OpenAudio; `ownsAudioSubsystem`
  /// when SDL's audio was started for this output and is to be shut down with it.
  explicit SdlMixerOutput(bool ownsAudioSubsystem);
  ~SdlMixerOutput() override;
  SdlMixerOutput(const SdlMixerOutput&) = delete;
  SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

  /// WAV, OGG or MP3; -1 (said once on stderr) when the file cannot be decoded.
  int load(const std::string& path) override;
  void unload(int id) override;
  void play(int id, int channel, int loops, int fadeInMs) override;
  void stop(int channel) override;
  /// ms <= 0 stops at once, as the game's own record does.
  void fadeOut(int channel, int ms) override;
  /// 0 to 1, clamped; channel -1: every channel.
  void setVolume(int channel, double volume) override;

 private:
  bool ownsAudioSubsystem_;
  std::vector<Mix_Chunk*> chunks_;
};

/// Opens the audio device. Nothing (said in one line on stderr) when there is none: the
/// game then plays silently.
std::unique_ptr<AudioOutput> openSdlMixerOutput();

}  // namespace engine
