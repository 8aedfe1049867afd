/*
 * Keeps the game's own record of sounds and channels and passes each accepted request on to the
 * output. isPlaying() compares a stored end time with the game clock and never asks the output, so
 * it works the same when nothing is audible. play() and fadeOut() reckon end times from now_, so
 * setNow() must be called as the clock advances. Requests are logged before the channel number is
 * checked, so the log also shows those for channels that do not exist.
 */
#include "engine/audio/audio.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/core/assets.h"
#include "engine/core/event_log.h"

namespace engine {

Audio::Audio(EventLog& log, Assets& assets)
    : log_(log), assets_(assets), out_(std::make_unique<SilentAudioOutput>()) {}

SoundHandle Audio::load(const std::string& file) {
  Loaded l;
  l.file = file;
  const std::string path = assets_.resolveSound(file);
  // A file that is not found still gets a valid handle, with output ID -1 and length 0: playing it
  // is logged, but a single play ends at once.
  if (!path.empty()) {
    l.outputId = out_->load(path);
    l.durationMs = soundFileDurationMs(path);
  }
  loaded_.push_back(l);
  // The handle is an index into loaded_, so entries are never removed, only marked released.
  return SoundHandle{static_cast<int>(loaded_.size()) - 1};
}

SoundHandle Audio::loadSound(const std::string& file) { return load(file); }
SoundHandle Audio::loadStream(const std::string& file) { return load(file); }

void Audio::unload(SoundHandle& sound) {
  if (sound && static_cast<std::size_t>(sound.id) < loaded_.size()) {
    Loaded& l = loaded_[static_cast<std::size_t>(sound.id)];
    // Copies of the handle still point at this entry; the flag stops a second unload and makes
    // play() ignore them.
    if (!l.released && l.outputId >= 0) out_->unload(l.outputId);
    l.released = true;
  }
  sound.id = -1;
}

void Audio::play(SoundHandle sound, int channel, int loops, int fadeInMs) {
  if (!sound || static_cast<std::size_t>(sound.id) >= loaded_.size()) return;
  const Loaded& l = loaded_[static_cast<std::size_t>(sound.id)];
  if (l.released) return;
  log_.write("sound", {{"file", l.file}, {"channel", channel}, {"loops", loops}, {"fadein", fadeInMs}});
  if (!validChannel(channel)) return;
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  c.file = l.file;
  // `loops` counts repeats after the first pass: a 500 ms sound with loops 2, started at 1000,
  // ends at 2500.
  c.until = loops < 0 ? std::numeric_limits<double>::infinity() : now_ + l.durationMs * (loops + 1);
  if (l.outputId >= 0) out_->play(l.outputId, channel, loops, fadeInMs);
}

void Audio::stop(int channel) {
  log_.write("stop", {{"channel", channel}});
  if (channel < 0) {
    for (auto& c : channels_) c.until = -1;
  } else if (validChannel(channel)) {
    channels_[static_cast<std::size_t>(channel)].until = -1;
  }
  out_->stop(channel);
}

void Audio::fadeOut(int channel, int ms) {
  log_.write("fadeout", {{"channel", channel}, {"ms", ms}});
  auto end = [&](Channel& c) {
    // Only ever brings the end nearer: a sound with 200 ms left keeps its end under a 500 ms fade,
    // an endless loop gets a finite one, and a stopped channel stays stopped.
    if (c.until > now_ + ms) c.until = now_ + ms;
  };
  if (channel < 0) {
    for (auto& c : channels_) end(c);
  } else if (validChannel(channel)) {
    end(channels_[static_cast<std::size_t>(channel)]);
  }
  out_->fadeOut(channel, ms);
}

void Audio::setVolume(int channel, double volume) {
  log_.write("volume", {{"channel", channel}, {"value", volume}});
  if (channel < 0) {
    for (auto& c : channels_) c.volume = volume;
  } else if (validChannel(channel)) {
    channels_[static_cast<std::size_t>(channel)].volume = volume;
  }
  out_->setVolume(channel, volume);
}

double Audio::volume(int channel) const {
  return validChannel(channel) ? channels_[static_cast<std::size_t>(channel)].volume : 0;
}

bool Audio::isPlaying(int channel, double nowMs) const {
  return validChannel(channel) && channels_[static_cast<std::size_t>(channel)].until > nowMs;
}

// Names the last file started on the channel, even after it has ended or been stopped. The static
// empty string gives the reference something lasting to point at.
const std::string& Audio::playingFile(int channel) const {
  static const std::string none;
  return validChannel(channel) ? channels_[static_cast<std::size_t>(channel)].file : none;
}

// Walks the WAV chunks until it meets "data", whose size divided by the byte rate gives the
// length: 88,200 bytes at 176,400 a second is 500 ms. The "fmt " chunk must come first, as it
// holds the rate; anything unreadable yields 1000.
double soundFileDurationMs(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    return 1000;
  std::uint32_t byteRate = 0;
  while (in) {
    char id[4];
    std::uint32_t size = 0;
    if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4)) break;
    if (std::memcmp(id, "fmt ", 4) == 0) {
      char fmt[16];
      if (size < 16 || !in.read(fmt, 16)) break;
      std::memcpy(&byteRate, fmt + 8, 4);
      // Skips what is left of the chunk plus the pad byte that follows an odd size; a size of 18
      // skips 2 bytes.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(id, "data", 4) == 0) {
      if (byteRate == 0) break;
      return 1000.0 * size / byteRate;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 1000;
}

}  // namespace engine
