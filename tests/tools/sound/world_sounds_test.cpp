// The sounds worlds 2 and 3 ask for, as the build synthesized them: the black hole's
// "suck.mp3" and the level tunes "level2.mp3" and "level3.mp3" come as WAV files of the
// same stems (the game takes the .wav where no .mp3 lies).

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Heard {
  bool loaded = false;
  int rate = 0, channels = 0;
  double seconds = 0, peak = 0;
};

Heard listen(const std::string& stem) {
  Heard h;
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV((std::string(PV_TEST_ASSETS) + "/" + stem + ".wav").c_str(), &format, &data, &bytes)) return h;
  h.loaded = format.format == AUDIO_S16LSB;
  h.rate = format.freq;
  h.channels = format.channels;
  const auto* samples = reinterpret_cast<const std::int16_t*>(data);
  const std::size_t count = bytes / 2;
  for (std::size_t i = 0; i < count; ++i) h.peak = std::max(h.peak, std::abs(samples[i]) / 32768.0);
  h.seconds = double(count) / std::max(1, int(format.channels)) / std::max(1, format.freq);
  SDL_FreeWAV(data);
  return h;
}

TEST(WorldSounds, TheBlackHoleAndTheLevelTunesAreMade) {
  struct Case {
    const char* stem;
    double minSeconds, maxSeconds;
  };
  for (const Case& c : {Case{"suck", 0.4, 1.5}, Case{"level2", 15, 25}, Case{"level3", 12, 20}}) {
    SCOPED_TRACE(c.stem);
    const Heard h = listen(c.stem);
    ASSERT_TRUE(h.loaded);
    EXPECT_EQ(h.rate, 44100);
    EXPECT_GE(h.seconds, c.minSeconds);
    EXPECT_LE(h.seconds, c.maxSeconds);
    EXPECT_GT(h.peak, 0.5);  // loud enough to hear, and (checked at build time) not clipping
  }
}

}  // namespace
