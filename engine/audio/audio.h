#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class EventLog;
class Assets;

/// Where sound goes: SDL_mixer in a window, nowhere in headless runs. The game keeps its own
/// record of what each channel does (on the game clock) and treats an output as output only.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Loads a file (decoded whole, streams too); returns an id >= 0, or -1 when it cannot.
  virtual int load(const std::string& path) = 0;
  /// loops: 0 plays once, -1 without end.
  virtual void play(int id, int channel, int loops, int fadeInMs) = 0;
  /// channel -1: every channel.
  virtual void stop(int channel) = 0;
  virtual void fadeOut(int channel, int ms) = 0;
  virtual void setVolume(int channel, double volume) = 0;
  /// Frees what load() made for `id`; the id is not used again.
  virtual void unload(int id) {}
};

/// An output that plays nothing (headless runs, machines without an audio device).
class SilentAudioOutput : public AudioOutput {
 public:
  int load(const std::string&) override { return next_++; }
  void play(int, int, int, int) override {}
  void stop(int) override {}
  void fadeOut(int, int) override {}
  void setVolume(int, double) override {}

 private:
  int next_ = 0;
};

struct SoundHandle {
  int id = -1;
  explicit operator bool() const { return id >= 0; }
};

/// Sound effects and streams on numbered channels 1 to 10, with per-channel volume, loops,
/// fade-in, fade-out and stop. Every call is written to the event log.
class Audio {
 public:
  static constexpr int kChannels = 10;

  Audio(EventLog& log, Assets& assets);
  void setOutput(std::unique_ptr<AudioOutput> out) { out_ = std::move(out); }

  /// Effects are decoded whole; streams are music. Both play on numbered channels.
  SoundHandle loadSound(const std::string& file);
  SoundHandle loadStream(const std::string& file);

  /// Releases a sound a scene loaded for itself; the handle goes stale (playing it does
  /// nothing). Stop what plays it first.
  void unload(SoundHandle& sound);

  /// loops: 0 plays once, -1 without end.
  void play(SoundHandle sound, int channel, int loops = 0, int fadeInMs = 0);
  /// channel -1: every channel.
  void stop(int channel = -1);
  void fadeOut(int channel, int ms);
  void setVolume(int channel, double volume);
  double volume(int channel) const;
  /// Whether a sound is still playing on the channel, by the game clock.
  bool isPlaying(int channel, double nowMs) const;
  const std::string& playingFile(int channel) const;

  void setNow(double nowMs) { now_ = nowMs; }

 private:
  struct Loaded {
    std::string file;
    int outputId = -1;
    double durationMs = 0;
    bool released = false;
  };
  struct Channel {
    std::string file;
    double until = -1;  // game ms at which it falls silent; +inf while looping without end
    double volume = 1;
  };
  SoundHandle load(const std::string& file);
  static bool validChannel(int c) { return c >= 1 && c <= kChannels; }

  EventLog& log_;
  Assets& assets_;
  std::unique_ptr<AudioOutput> out_;
  std::vector<Loaded> loaded_;
  std::array<Channel, kChannels + 1> channels_{};
  double now_ = 0;
};

/// The length of a sound file in ms: read from a WAV header; other formats are decoded by
/// the output when it can, else taken as one second.
double soundFileDurationMs(const std::string& path);

}  // namespace engine
