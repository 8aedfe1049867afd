// While the pause overlay is open the level lies faded out under it: no touch reaches it,
// and the overlay's own buttons still work. Played on world 1's own levels.
#include <gtest/gtest.h>

#include "levels/vossik_level.h"
#include "tests/levels/level_test_support.h"

namespace {

constexpr double kFrame = 1000.0 / 30.0;

struct Spot {
  double x, y;
};
constexpr Spot kPause{460, 20}, kFire{420, 260}, kOverlayPlay{310, 95}, kSoundToggle{170, 225};

/// A world 1 level played from a fresh data folder, with taps at given game times: the
/// finger goes down in the first frame at or after `ms`, as an input script's tap does.
class World1Level {
 public:
  explicit World1Level(int slot) : game_(dir_.path(), pvtest::world1LevelOptions(slot)) {}

  void tapAt(double ms, Spot s) {
    game_.runUntil(ms - kFrame);
    game_.tap(s.x, s.y);
  }
  void tapNow(Spot s) { game_.tap(s.x, s.y); }
  pvtest::HeadlessGame& game() { return game_; }
  pv::levels::VossikLevel& scene() { return dynamic_cast<pv::levels::VossikLevel&>(*game_.engine().scenes.current()); }
  const pvtest::TempDir& dir() const { return dir_; }

  /// The level's picture of `image` whose centre is on the screen at `at`.
  nlohmann::json pictureAt(const std::string& image, Spot at) {
    for (const auto& n : pvtest::nodesWithImage(game_.dump(), image))
      if (std::abs(n["sx"].get<double>() - at.x) < 1 && std::abs(n["sy"].get<double>() - at.y) < 1) return n;
    ADD_FAILURE() << "no " << image << " at (" << at.x << ", " << at.y << ")";
    return {};
  }
  /// Times of the sounds of one file.
  std::vector<double> soundTimes(const std::string& file) {
    std::vector<double> out;
    for (const auto& e : game_.eventsOf("sound"))
      if (e["file"] == file) out.push_back(e["t"].get<double>());
    return out;
  }

 private:
  pvtest::TempDir dir_;
  pvtest::HeadlessGame game_;
};

TEST(PauseCoversTheLevel, ATapUnderTheOverlayTurnsNoLogAndTheOverlaysButtonsStillWork) {
  World1Level level(4);
  constexpr Spot kRotateLog{300, 165};  // the "Rotate" log of level 4, where it stands at the start
  level.tapAt(2000, kPause);
  level.game().runUntil(2400);  // the level has faded out
  level.tapNow(kRotateLog);
  EXPECT_DOUBLE_EQ(level.pictureAt("IMAGES/log2.png", kRotateLog)["rotation"].get<double>(), 135);
  EXPECT_FALSE(level.pictureAt("IMAGES/touchlog.png", kRotateLog)["touch"].get<bool>());

  // the overlay's toggle and play button answer
  level.tapNow(kSoundToggle);
  EXPECT_EQ(pvtest::readBoxFile(level.dir().path(), "scores").at("SoundOn"), 0);
  EXPECT_FALSE(level.game().engine().audio.isPlaying(3, level.game().now()));
  level.tapNow(kOverlayPlay);
  EXPECT_FALSE(level.scene().pauseOverlay().paused());
  level.game().runUntil(level.game().now() + 400);
  // back in play, the same tap turns the log
  level.tapNow(kRotateLog);
  EXPECT_DOUBLE_EQ(level.pictureAt("IMAGES/log2.png", kRotateLog)["rotation"].get<double>(), 180);
}

TEST(PauseCoversTheLevel, ATapOnTheCarryingBalloonUnderTheOverlayPopsNothing) {
  World1Level level(15);
  level.tapAt(2033, kFire);  // the winning script's first two shots
  level.tapAt(2900, kPause);
  level.tapAt(2966, kFire);  // fired while the overlay fades in: a balloon takes the pimlet
  level.game().runUntil(3240);
  const auto carried = pvtest::findNodes(level.game().dump(), [](const nlohmann::json& n) {
    return n.value("name", "") == "Baloon" && std::abs(n["sx"].get<double>() - 240) < 1;
  });
  ASSERT_EQ(carried.size(), 1u);
  const Spot balloon{carried[0]["sx"].get<double>(), carried[0]["sy"].get<double>()};
  EXPECT_LT(balloon.y, 200) << "the balloon carries the pimlet up";
  level.tapNow(balloon);

  // no pop: the balloon carries the pimlet on into the next vossik, which catches it
  level.game().runUntil(3500);
  const auto pops = level.soundTimes("pop.mp3");
  const auto catches = level.soundTimes("enter.wav");
  ASSERT_EQ(pops.size(), 1u);  // the catch bursts the carrying balloon
  ASSERT_EQ(catches.size(), 2u);
  EXPECT_DOUBLE_EQ(pops[0], catches[1]);
  level.game().runUntil(8000);
  EXPECT_TRUE(level.soundTimes("lose.mp3").empty());

  // the play button still closes the overlay
  ASSERT_TRUE(level.scene().pauseOverlay().paused());
  level.tapNow(kOverlayPlay);
  EXPECT_FALSE(level.scene().pauseOverlay().paused());
}

}  // namespace
