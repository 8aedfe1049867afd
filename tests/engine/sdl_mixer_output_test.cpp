/*
 * Drives the audio output through its interface and then asks SDL_mixer itself what is playing,
 * fading and how loud. The tests choose the SDL audio driver through the environment before
 * opening the output, because SDL reads that variable when its audio part starts. The dummy driver
 * needs no hardware, while a name SDL does not know makes opening fail. The environment guard is
 * declared first, so it is destroyed last and the old driver comes back after the output is gone.
 */
#include "engine/audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/engine/temp_folder.h"
#include "tests/engine/wav_writer.h"

namespace {

/// Runs the test with SDL_AUDIODRIVER set, as a machine without a sound card would be.
class AudioDriver {
 public:
  explicit AudioDriver(const char* driver) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. The
    // flag tells a variable that was unset from one that was set but empty.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, hadOld_ = true;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriver() {
    if (hadOld_)
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::string old_;
  bool hadOld_ = false;
};

TEST(SdlMixerOutput, PlaysOnTheGameChannelNumbers) {
  AudioDriver dummy("dummy");
  pvtest::TempFolder folder;
  pvtest::writeWav(folder.file("blast.wav"), 2000, 22050, 1, 16);
  std::unique_ptr<engine::AudioOutput> out = engine::openSdlMixerOutput();
  ASSERT_TRUE(out);
  // Passing -1 asks for the count without changing it. Eleven mixer channels are numbered 0 to 10,
  // so game channels 1 to 10 need no translation and 0 stays idle.
  ASSERT_EQ(Mix_AllocateChannels(-1), 11);

  const int blast = out->load(folder.file("blast.wav"));
  ASSERT_GE(blast, 0);
  out->play(blast, 3, -1, 0);
  out->play(blast, 10, 0, 400);
  EXPECT_EQ(Mix_Playing(3), 1);
  EXPECT_EQ(Mix_Playing(10), 1);
  EXPECT_EQ(Mix_FadingChannel(10), MIX_FADING_IN);
  EXPECT_EQ(Mix_Playing(0), 0);
  // For channel -1 Mix_Playing returns how many channels are playing, so 2 rules out a stray third
  // one.
  EXPECT_EQ(Mix_Playing(-1), 2);

  out->fadeOut(3, 500);
  EXPECT_EQ(Mix_FadingChannel(3), MIX_FADING_OUT);
  out->stop(10);
  EXPECT_EQ(Mix_Playing(10), 0);
  out->fadeOut(3, 0);  // at once
  EXPECT_EQ(Mix_Playing(3), 0);

  out->play(blast, 1, -1, 0);
  out->play(blast, 2, -1, 0);
  out->stop(-1);
  EXPECT_EQ(Mix_Playing(-1), 0);

  // Unknown sounds and channels outside 1..10 play nothing.
  out->play(blast + 1, 4, 0, 0);
  out->play(blast, 0, 0, 0);
  out->play(blast, 11, 0, 0);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlMixerOutput, VolumeMapsZeroToOneOntoTheMixerRange) {
  AudioDriver dummy("dummy");
  std::unique_ptr<engine::AudioOutput> out = engine::openSdlMixerOutput();
  ASSERT_TRUE(out);
  const std::pair<double, int> cases[] = {{0.0, 0}, {0.5, 64}, {1.0, MIX_MAX_VOLUME}, {-0.3, 0}, {7.0, MIX_MAX_VOLUME}};
  for (const auto& [volume, mixer] : cases) {
    out->setVolume(4, volume);
    // A volume of -1 reads the setting without changing it. With a maximum of 128, 0.5 gives 64,
    // while -0.3 and 7.0 are held to the ends of the range.
    EXPECT_EQ(Mix_Volume(4, -1), mixer) << volume;
  }
  out->setVolume(-1, 0.25);
  for (int ch = 1; ch <= 10; ++ch) EXPECT_EQ(Mix_Volume(ch, -1), 32) << ch;
}

TEST(SdlMixerOutput, FileThatCannotBeDecodedIsReportedAndStaysSilent) {
  AudioDriver dummy("dummy");
  pvtest::TempFolder folder;
  std::ofstream(folder.file("broken.ogg")) << "not a sound at all";
  std::unique_ptr<engine::AudioOutput> out = engine::openSdlMixerOutput();
  ASSERT_TRUE(out);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(out->load(folder.file("broken.ogg")), -1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("broken.ogg"), std::string::npos) << err;
  // The -1 from a failed load can be passed straight on to play, so callers need no check of their
  // own.
  out->play(-1, 1, 0, 0);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlMixerOutput, NoAudioDeviceGivesNothingAndOneLine) {
  AudioDriver none("pv-no-such-driver");
  ::testing::internal::CaptureStderr();
  std::unique_ptr<engine::AudioOutput> out = engine::openSdlMixerOutput();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(out);
  EXPECT_EQ(err.rfind("pimlet-vossik: no audio device (", 0), 0u) << err;
  EXPECT_NE(err.find("); playing silently\n"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // A failed open must also shut down SDL audio again, not just return null.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
