/*
 * Checks how sounds are loaded, logged, sent to an output and timed on the game clock. The fixture
 * joins an event log, an asset finder and the audio object over a temporary folder holding two
 * short WAV files, and moves time by hand. Tests that look at output calls first swap in an output
 * that turns each call into a line of text; this has to come before loading, or the load lines and
 * their ids are missed. Playing times are asked for at explicit moments, so no test waits for real
 * sound. The last two tests read file lengths directly, without the fixture.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/event_log.h"
#include "tests/engine/temp_folder.h"
#include "tests/engine/wav_writer.h"

namespace {

using engine::Audio;
using engine::AudioOutput;
using engine::SoundHandle;
using nlohmann::json;

/// Records what the game told the output, one line a call.
class RecordingOutput : public AudioOutput {
 public:
  // Writes into the fixture's list by reference, so the lines can still be read after the output
  // is handed over.
  explicit RecordingOutput(std::vector<std::string>& calls) : calls_(calls) {}
  int load(const std::string& path) override {
    // Keeps the bare file name, since the temporary folder's path is of no use in an expected
    // line.
    calls_.push_back("load " + std::filesystem::path(path).filename().string());
    // Ids count up from 0 in load order, so "play 1" in an expected line means the second sound
    // loaded.
    return next_++;
  }
  void play(int id, int channel, int loops, int fadeInMs) override {
    calls_.push_back("play " + std::to_string(id) + " " + std::to_string(channel) + " " + std::to_string(loops) +
                     " " + std::to_string(fadeInMs));
  }
  void stop(int channel) override { calls_.push_back("stop " + std::to_string(channel)); }
  void fadeOut(int channel, int ms) override {
    calls_.push_back("fadeOut " + std::to_string(channel) + " " + std::to_string(ms));
  }
  void unload(int id) override { calls_.push_back("unload " + std::to_string(id)); }
  void setVolume(int channel, double volume) override {
    // std::to_string gives six decimals, hence 0.500000 in the expected lines.
    calls_.push_back("volume " + std::to_string(channel) + " " + std::to_string(volume));
  }

 private:
  std::vector<std::string>& calls_;
  int next_ = 0;
};

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : assets_(folder_.path().string()), audio_(log_, assets_) {
    pvtest::writeWav(folder_.file("blast.wav"), 500);   // 0.5 s
    pvtest::writeWav(folder_.file("theme.wav"), 2000);  // 2 s
    // The clock reads now_ at each event, so a later change of now_ shows in the next event's
    // time.
    log_.setClock([this] { return now_; });
  }
  // Moves both clocks together: now_ stamps the events and setNow times the channels. Setting just
  // one would make the log and the playing times disagree.
  void at(double ms) {
    now_ = ms;
    audio_.setNow(ms);
  }
  /// Plays through an output that records its calls.
  void record() { audio_.setOutput(std::make_unique<RecordingOutput>(calls_)); }

  // Members are built in the order declared, so the folder, log and assets must stay above audio_,
  // which is built from them.
  pvtest::TempFolder folder_;
  engine::EventLog log_;
  engine::Assets assets_;
  Audio audio_;
  std::vector<std::string> calls_;
  double now_ = 0;
};

TEST_F(AudioTest, PlayWritesTheSoundEventAndTellsTheOutput) {
  record();
  // The game names the sound as it likes; the file found beside it is what plays.
  SoundHandle blast = audio_.loadSound("blast.mp3");
  SoundHandle theme = audio_.loadStream("theme.wav");
  at(1000);
  audio_.play(blast, 3, 2, 150);
  // Without a fade argument the fade-in is 0, in both the event and the output call.
  audio_.play(theme, 1, -1);
  ASSERT_EQ(log_.events().size(), 2u);
  EXPECT_EQ(log_.events()[0], json::parse(R"({"t":1000,"ev":"sound","file":"blast.mp3","channel":3,"loops":2,"fadein":150})"));
  EXPECT_EQ(log_.events()[1], json::parse(R"({"t":1000,"ev":"sound","file":"theme.wav","channel":1,"loops":-1,"fadein":0})"));
  EXPECT_EQ(calls_, (std::vector<std::string>{"load blast.wav", "load theme.wav", "play 0 3 2 150", "play 1 1 -1 0"}));
  // The channel reports the name the game asked for, not blast.wav, which was loaded in its place.
  EXPECT_EQ(audio_.playingFile(3), "blast.mp3");
}

TEST_F(AudioTest, AReleasedSoundIsFreedOnceAndItsHandleGoesStale) {
  record();
  SoundHandle blast = audio_.loadSound("blast.mp3");
  SoundHandle keep = blast;  // another copy of the same handle
  SoundHandle theme = audio_.loadStream("theme.wav");
  audio_.unload(blast);
  EXPECT_FALSE(blast);
  audio_.unload(keep);  // already released: nothing more to free
  audio_.play(keep, 3);
  audio_.play(theme, 1);
  // One unload line for two requests, and no play line for id 0: the stale copy neither frees
  // again nor plays, and it logs nothing either.
  EXPECT_EQ(calls_, (std::vector<std::string>{"load blast.wav", "load theme.wav", "unload 0", "play 1 1 0 0"}));
  ASSERT_EQ(log_.events().size(), 1u);
  EXPECT_EQ(log_.events()[0]["file"], "theme.wav");
}

TEST_F(AudioTest, ChannelPlaysForTheFileLengthTimesItsLoopsOnTheGameClock) {
  struct Case {
    int loops;
    double start, lastPlaying, firstSilent;
  };
  // The playing time is 500 ms times loops + 1, and the end itself is already silent. Two loops
  // from 100 give 100 + 3 * 500 = 1600, so 1599.9 still plays and 1600 does not.
  const Case cases[] = {
      {0, 0, 499.9, 500},
      {0, 1000, 1499.9, 1500},
      {2, 100, 1599.9, 1600},
  };
  SoundHandle blast = audio_.loadSound("blast.wav");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loops " << c.loops << " from " << c.start);
    at(c.start);
    EXPECT_FALSE(audio_.isPlaying(5, c.start));
    audio_.play(blast, 5, c.loops);
    EXPECT_TRUE(audio_.isPlaying(5, c.start));
    EXPECT_TRUE(audio_.isPlaying(5, c.lastPlaying));
    EXPECT_FALSE(audio_.isPlaying(5, c.firstSilent));
    EXPECT_FALSE(audio_.isPlaying(6, c.start));  // other channels stay quiet
    // The third case sets the clock back to 100, when the second case's sound, due to end at 1500,
    // would still count as playing. Stopping it keeps the silence check at the start of each case
    // true.
    audio_.stop(5);
  }
}

TEST_F(AudioTest, EndlessLoopPlaysUntilStoppedOrFadedOut) {
  SoundHandle theme = audio_.loadStream("theme.wav");
  at(0);
  audio_.play(theme, 1, -1);
  audio_.play(theme, 2, -1);
  EXPECT_TRUE(audio_.isPlaying(1, 1e9));

  at(4000);
  audio_.stop(1);
  EXPECT_FALSE(audio_.isPlaying(1, 4000));

  // The fade starts at the current time of 4000, so the endless loop ends at 4000 + 300 = 4300.
  audio_.fadeOut(2, 300);
  EXPECT_TRUE(audio_.isPlaying(2, 4299));
  EXPECT_FALSE(audio_.isPlaying(2, 4300));
}

TEST_F(AudioTest, FadeOutNeverLengthensASoundThatEndsSooner) {
  SoundHandle blast = audio_.loadSound("blast.wav");
  at(0);
  audio_.play(blast, 4);
  at(100);
  // The fade would end at 100 + 1000 = 1100, but the file itself ends at 500, and the earlier end
  // holds.
  audio_.fadeOut(4, 1000);
  EXPECT_FALSE(audio_.isPlaying(4, 500));
}

TEST_F(AudioTest, StopAndFadeOutOfEveryChannel) {
  record();
  SoundHandle theme = audio_.loadStream("theme.wav");
  at(0);
  for (int ch = 1; ch <= Audio::kChannels; ++ch) audio_.play(theme, ch, -1);
  at(50);
  // Channel -1 stands for all channels; the fade ends at 50 + 200 = 250.
  audio_.fadeOut(-1, 200);
  for (int ch = 1; ch <= Audio::kChannels; ++ch) EXPECT_FALSE(audio_.isPlaying(ch, 250)) << ch;
  audio_.stop(-1);
  // Asked at 50, when the fade alone would leave the channels playing, so only the stop can
  // explain the silence.
  for (int ch = 1; ch <= Audio::kChannels; ++ch) EXPECT_FALSE(audio_.isPlaying(ch, 50)) << ch;
  // The loop logged kChannels sound events, so this index is the next one: a single event for all
  // channels, not one each.
  EXPECT_EQ(log_.events()[Audio::kChannels], json::parse(R"({"t":50,"ev":"fadeout","channel":-1,"ms":200})"));
  EXPECT_EQ(log_.events().back(), json::parse(R"({"t":50,"ev":"stop","channel":-1})"));
  EXPECT_EQ(calls_.back(), "stop -1");
  EXPECT_EQ(calls_[calls_.size() - 2], "fadeOut -1 200");
}

TEST_F(AudioTest, VolumeIsKeptPerChannelLoggedAndSent) {
  record();
  audio_.setVolume(-1, 0.5);
  // Overrides the common value on channel 2 alone; channel 7 keeps 0.5.
  audio_.setVolume(2, 0.25);
  EXPECT_EQ(audio_.volume(2), 0.25);
  EXPECT_EQ(audio_.volume(7), 0.5);
  EXPECT_EQ(log_.events()[1], json::parse(R"({"t":0,"ev":"volume","channel":2,"value":0.25})"));
  EXPECT_EQ(calls_, (std::vector<std::string>{"volume -1 0.500000", "volume 2 0.250000"}));
}

TEST_F(AudioTest, MissingFileIsReportedOnceAndPlaysAsAnEventOnly) {
  record();
  ::testing::internal::CaptureStderr();
  SoundHandle a = audio_.loadSound("nothing.mp3");
  SoundHandle b = audio_.loadSound("nothing.mp3");
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Each report is one line, so a single newline shows that the second load of the same name
  // stayed quiet.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("nothing.mp3"), std::string::npos) << err;
  // A missing file still gives a usable handle, so the game can play it and the event is logged.
  ASSERT_TRUE(a);
  audio_.play(a, 2);
  audio_.play(b, 3, -1);
  ASSERT_EQ(log_.events().size(), 2u);
  EXPECT_EQ(log_.events()[0]["ev"], "sound");
  EXPECT_EQ(log_.events()[0]["file"], "nothing.mp3");
  // The streamed front() is evaluated only on failure, when the list has an entry.
  EXPECT_TRUE(calls_.empty()) << calls_.front();
}

TEST_F(AudioTest, PlayOutsideTheChannelsIsLoggedButSentNowhere) {
  record();
  SoundHandle blast = audio_.loadSound("blast.wav");
  // Drops the load line, so anything left in the list comes from the plays below.
  calls_.clear();
  // For play, -1 is just another number out of range, not all channels as in stop and fadeOut.
  for (int ch : {0, -1, 11}) audio_.play(blast, ch);
  EXPECT_EQ(log_.events().size(), 3u);
  EXPECT_TRUE(calls_.empty());
  EXPECT_FALSE(audio_.isPlaying(0, 0));
}

TEST(SoundFileDuration, ReadsTheWavHeader) {
  pvtest::TempFolder folder;
  struct Case {
    int ms, rate, channels, bits;
    bool extraChunk;
  };
  const Case cases[] = {
      {500, 8000, 1, 16, false}, {1234, 44100, 2, 16, false}, {250, 22050, 1, 8, true}, {3000, 48000, 2, 16, true},
  };
  for (const Case& c : cases) {
    // The same path is rewritten for each case, so a length remembered by path would fail.
    const std::string path = folder.file("s.wav");
    pvtest::writeWav(path, c.ms, c.rate, c.channels, c.bits, c.extraChunk);
    // The integer division drops a partial frame: 1234 ms at 44100 Hz is 54419 frames, or about
    // 1233.991 ms.
    const double framesMs = 1000.0 * (static_cast<long long>(c.rate) * c.ms / 1000) / c.rate;
    EXPECT_DOUBLE_EQ(engine::soundFileDurationMs(path), framesMs) << c.ms << " ms at " << c.rate;
  }
}

TEST(SoundFileDuration, AnythingButAWavCountsAsOneSecond) {
  pvtest::TempFolder folder;
  std::ofstream(folder.file("x.ogg")) << "OggS and more";
  // An unsupported format and an absent file both fall back to 1000 ms.
  EXPECT_EQ(engine::soundFileDurationMs(folder.file("x.ogg")), 1000);
  EXPECT_EQ(engine::soundFileDurationMs(folder.file("absent.wav")), 1000);
}

}  // namespace
