/*
 * Builds levels from small layouts and checks how their objects behave in play: the opening, the
 * shot, bounces, moving and touched logs, shrinking, clouds and the ceiling bar. Each test changes
 * a stored layout if it needs to, starts a run from it and then steps frames or sends touches.
 * Many checks compare the image, its handle and its physics body, because the three have to stay
 * together. The expected positions follow from 30 frames per second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/levels/level_test_support.h"

namespace {

using pv::levels::LevelLayout;
using pv::levels::LogRecord;
using pvtest::LevelRun;

// Length of a frame in milliseconds, used to look at the state one frame before an event is due.
constexpr double kFrame = 1000.0 / 30.0;

// Fills in a log by hand, including the picture that fits its use, since these records do not pass
// through the layout parser. The movement is turned into a string before the comparison because
// comparing two char pointers would compare addresses.
LogRecord logAt(double x, double y, double rotation = 0, const char* movement = "") {
  LogRecord r;
  r.x = x;
  r.y = y;
  r.rotation = rotation;
  r.myMoveMent = movement;
  r.picture = std::string(movement) == "Rotate" ? "IMAGES/log2.png" : "IMAGES/log.png";
  return r;
}

TEST(LevelObjects, TheOpeningRaisesThePimletAndArmsTheFireButton) {
  for (const bool guide : {false, true}) {
    pvtest::TempDir dir;
    // The setting is stored before the run is built, because the level shows or hides the aimer
    // from the start.
    pvtest::seedBox(dir.path(), "scores", {{"HelperOn", guide}});
    LevelRun run(4, pvtest::testLayout("column.json"), dir);
    auto& level = run.level();
    for (int i = 1; i <= 10; ++i) {
      // The marker stands on vossik 2, the next target, while the aimer belongs to vossik 1 and
      // appears only with the guide on.
      EXPECT_DOUBLE_EQ(level.vossik(i).marker->alpha(), i == 2 ? 1 : 0) << i;
      EXPECT_DOUBLE_EQ(level.vossik(i).aimer->alpha(), guide && i == 1 ? 1 : 0) << i;
    }
    // The raise begins on the 1000 ms frame and not one sooner. It has finished by 1234, but the
    // button stays unarmed until 1500.
    run.game().runUntil(1000 - kFrame);
    EXPECT_EQ(level.vossik(1).sprite->sequence(), "empty");
    run.game().runUntil(1000);
    EXPECT_EQ(level.vossik(1).sprite->sequence(), "raise");
    run.game().runUntil(1234);
    EXPECT_EQ(level.vossik(1).sprite->sequence(), "pimlet");
    EXPECT_FALSE(level.fireArmed());
    EXPECT_EQ(level.fireButton()->sequence(), "NoFire");
    run.game().runUntil(1500);
    EXPECT_TRUE(level.fireArmed());
    EXPECT_EQ(level.fireButton()->sequence(), "Fire");
  }
}

TEST(LevelObjects, TheShotLeavesAtItsSpeedAtEitherScale) {
  struct Case {
    double scale, speed;
  };
  for (const Case& c : {Case{1, 825}, Case{0.7, 782}}) {
    pvtest::TempDir dir;
    LevelLayout L = pvtest::testLayout("column.json");
    L.LevelScale = c.scale;
    L.vossiks[0].vossikType = 9;
    // A level shot puts all of its launch speed into x, so y shows nothing but gravity.
    L.vossiks[0].rotation = 90;  // straight right
    LevelRun run(4, L, dir);
    run.fireWhenArmed();
    ASSERT_NE(run.level().pimletBody(), nullptr);
    const auto v = run.level().pimletBody()->linearVelocity();
    EXPECT_NEAR(v.x, c.speed, c.speed * 0.01) << c.scale;
    // One step adds 250 / 30, about 8.33, so two steps give about 16.67.
    EXPECT_NEAR(v.y, 2 * 250.0 / 30, 0.5) << c.scale;  // the shot's frame and the next: two steps of gravity
    EXPECT_DOUBLE_EQ(run.level().launchForce(), c.scale == 1 ? 140 : 65);
    EXPECT_EQ(run.game().eventsOf("vibrate").size(), 1u);
    EXPECT_EQ(pvtest::soundsOn(run.game(), 4).back()["file"], "blast.mp3");
  }
}

// The two bars lie across the flight, one above the vossik and one below, so the pimlet meets at
// least two of them. The first bounce plays on channel 7 and the next on 8.
TEST(LevelObjects, BouncesAlternateBetweenChannelsSevenAndEight) {
  pvtest::TempDir dir;
  LevelLayout L = pvtest::testLayout("column.json");
  L.vossiks[0].vossikType = 9;
  L.vossiks[1].x = 420;
  L.logs.push_back(logAt(240, 200, 90));  // a bar across the flight
  L.logs.push_back(logAt(240, 330, 90));  // and one under the vossik
  LevelRun run(4, L, dir);
  run.fireWhenArmed();
  run.game().runUntil(run.now() + 1500);
  std::vector<int> channels;
  for (const auto& s : run.game().eventsOf("sound"))
    if (s["file"] == "bounce.wav") channels.push_back(s["channel"]);
  // Fewer than two bounces must stop the test here, before the list is indexed.
  ASSERT_GE(channels.size(), 2u);
  EXPECT_EQ(channels[0], 7);
  EXPECT_EQ(channels[1], 8);
}

TEST(LevelObjects, AMoverRunsSeventyFramesEachWay) {
  pvtest::TempDir dir;
  LevelLayout L = pvtest::testLayout("column.json");
  LogRecord mover = logAt(300, 100, 0, "Left");
  mover.Velocity = 100;
  mover.kinematic = true;
  L.logs.push_back(mover);
  LevelRun run(4, L, dir);
  const auto& log = run.level().logs()[0];
  double leftmost = 300, rightmost = 300;
  for (int frame = 1; frame <= 210; ++frame) {
    run.game().runFrames(1);
    // Integer division splits the frames into stretches: 1 to 69 go left, 70 to 139 right, 140 to
    // 209 left again, and 210 has turned right.
    const bool left = (frame / 70) % 2 == 0;
    EXPECT_NEAR(log.body->linearVelocity().x, left ? -100 : 100, 1e-3) << frame;
    leftmost = std::min(leftmost, log.image->x());
    rightmost = std::max(rightmost, log.image->x());
  }
  // The first stretch has 69 steps of 100 / 30 points, which leads from 300 to 70. The next has a
  // full 70 steps, which lead back to 303.33, one step beyond the start.
  EXPECT_NEAR(leftmost, 300 - 69 * 100.0 / 30, 0.01);
  EXPECT_NEAR(rightmost, 300 + 100.0 / 30, 0.01);
}

TEST(LevelObjects, ARotateLogTurnsAtEachReleaseAndEightBringItBack) {
  pvtest::TempDir dir;
  LevelLayout L = pvtest::testLayout("column.json");
  L.logs.push_back(logAt(100, 150, 0, "Rotate"));
  LevelRun run(4, L, dir);
  const auto& log = run.level().logs()[0];
  // The point is worked out once, since a turn leaves the handle's centre where it is.
  const engine::Vec2 p = run.onScreen(*log.handle);
  for (int i = 1; i <= 8; ++i) {
    run.game().tap(p.x, p.y);
    // The angle adds up without wrapping, so the eighth tap gives 360 and not 0. The remainder
    // taken after the loop shows that this is the starting direction.
    EXPECT_DOUBLE_EQ(log.image->rotation(), 45.0 * i);
    EXPECT_DOUBLE_EQ(log.handle->rotation(), 45.0 * i);
    EXPECT_NEAR(log.body->rotation(), 45.0 * i, 1e-4);
  }
  EXPECT_DOUBLE_EQ(std::fmod(log.image->rotation(), 360), 0);
}

// Each finger also moves across the log's axis, and that part must be ignored: the first log goes
// from x 100 to 400 and keeps y 150, the second goes from y 250 to 190 and keeps x 40.
TEST(LevelObjects, SlidingLogsFollowTheFingerOnTheirOwnAxisOnly) {
  pvtest::TempDir dir;
  LevelLayout L = pvtest::testLayout("column.json");
  L.logs.push_back(logAt(100, 150, 90, "SlideSide"));
  L.logs.push_back(logAt(40, 250, 0, "SlideUp"));
  LevelRun run(4, L, dir);
  const auto& side = run.level().logs()[0];
  const auto& up = run.level().logs()[1];
  run.game().runFrames(1);  // the cross-fade shows the scene at alpha 0 in its first frame
  engine::Vec2 p = run.onScreen(*side.handle);
  run.game().down(1, p.x, p.y);
  run.game().move(1, p.x + 150, p.y + 40);
  // This offset is again measured from where the touch began, so the total shift is 300 and not
  // 150 + 300.
  run.game().move(1, p.x + 300, p.y + 80);
  run.game().up(1, p.x + 300, p.y + 80);
  EXPECT_DOUBLE_EQ(side.image->x(), 400);  // 300 points right, off the screen
  EXPECT_DOUBLE_EQ(side.image->y(), 150);
  EXPECT_NEAR(side.body->position().x, 400, 1e-3);
  p = run.onScreen(*up.handle);
  run.game().down(2, p.x, p.y);
  run.game().move(2, p.x - 50, p.y - 60);
  run.game().up(2, p.x - 50, p.y - 60);
  EXPECT_DOUBLE_EQ(up.image->x(), 40);
  EXPECT_DOUBLE_EQ(up.image->y(), 190);
}

TEST(LevelObjects, AZeroSevenLevelShrinksItsObjectsAndKeepsItsCamera) {
  pvtest::TempDir dir;
  LevelLayout L = pvtest::testLayout("column.json");
  L.LevelScale = 0.7;
  L.smallForms = {"BananaShape", "ShortLogShape"};
  L.logs.push_back(logAt(100, 150));
  LevelRun run(4, L, dir);
  auto& level = run.level();
  const auto& log = level.logs()[0];
  // The handle has its small size and new place from the start, while the log's image is still
  // full size at 100 ms and has shrunk by 900.
  EXPECT_DOUBLE_EQ(log.handle->x(), 120);
  EXPECT_DOUBLE_EQ(log.handle->xScale(), 0.7);
  run.game().runUntil(100);
  EXPECT_DOUBLE_EQ(log.image->xScale(), 1);
  run.game().runUntil(900);
  EXPECT_DOUBLE_EQ(log.image->x(), 120);
  EXPECT_DOUBLE_EQ(log.image->y(), 130);
  EXPECT_DOUBLE_EQ(log.image->xScale(), 0.7);
  // Vossik sprites and markers end at half the level's scale: 0.7 / 2 = 0.35.
  EXPECT_DOUBLE_EQ(level.vossik(3).sprite->xScale(), 0.35);
  EXPECT_DOUBLE_EQ(level.vossik(3).marker->yScale(), 0.35);
  EXPECT_DOUBLE_EQ(level.banana()->xScale(), 0.7);
  EXPECT_DOUBLE_EQ(run.onScreen(*level.vossik(1).sprite).x, 240);
  EXPECT_DOUBLE_EQ(level.vossik(1).origX, 240);  // taken before the shrink
  EXPECT_DOUBLE_EQ(level.ceilingBar()->xScale(), 1);
  // The body has to move along with the shrunken image, or the pimlet would bounce where no log is
  // seen.
  EXPECT_NEAR(log.body->position().x, 120, 1e-3);
}

TEST(LevelObjects, ANightLevelHidesTheCloudsWhichDriftOnUnseen) {
  pvtest::TempDir dir;
  LevelLayout L = pvtest::testLayout("column.json");
  L.nightMode = true;
  LevelRun run(4, L, dir);
  auto& level = run.level();
  const auto tree = run.game().dump();
  EXPECT_DOUBLE_EQ(pvtest::nodesWithImage(tree, "IMAGES/stars.png").at(0)["alpha"].get<double>(), 1);
  for (int i : {1, 2}) EXPECT_DOUBLE_EQ(level.cloud(i)->alpha(), 0);
  run.game().runUntil(3000);
  // Clouds drift left at 10 points per second, so 3 seconds move them by 30 even though their
  // alpha is 0.
  EXPECT_NEAR(level.cloud(1)->x(), 240 - 30, 1e-6);
  EXPECT_NEAR(level.cloud(2)->x(), 720 - 30, 1e-6);
  // a cloud past -240 jumps to 720: 480 points take 48 s
  run.game().runUntil(48100);
  // The jump comes at 48 s, and the remaining 100 ms move the cloud 1 point on from 720.
  EXPECT_NEAR(level.cloud(1)->x(), 720 - 1, 1e-6);
}

TEST(LevelObjects, ShapeSetLogsTakeTheirSetsFixtures) {
  pvtest::TempDir dir;
  LevelRun run(3, pvtest::testLayout("busy_night.json"), dir);
  struct Row {
    std::size_t log;
    int fixtures;
  };
  // Logs 7 to 10, counted from 0, take several fixtures from the shape set, while log 0 is a
  // simple shape with one. The message adds 1 to give the log's number.
  for (const Row& r : {Row{7, 5}, Row{8, 3}, Row{9, 4}, Row{10, 3}, Row{0, 1}})
    EXPECT_EQ(run.level().logs()[r.log].body->fixtureCount(), r.fixtures) << "log " << r.log + 1;
  // a spinner keeps turning at 50 degrees per second
  const auto& cross = run.level().logs()[7];
  run.game().runUntil(2000);
  // 50 degrees per second for 2 seconds make 100, and the half degree of slack is less than one
  // frame's turn of about 1.67.
  EXPECT_NEAR(cross.image->rotation(), 100, 0.5);
  EXPECT_TRUE(run.level().nightMode());
  EXPECT_DOUBLE_EQ(run.level().SwingPeriod(), 350);
}

TEST(LevelObjects, TheCeilingBarStandsFourHundredPointsAboveTheBanana) {
  pvtest::TempDir dir;
  LevelRun run(4, pvtest::testLayout("column.json"), dir);
  const auto& bar = run.level().ceilingBar();
  EXPECT_DOUBLE_EQ(bar->x(), 240);
  // Subtracting puts the bar above the banana, because y grows downwards.
  EXPECT_DOUBLE_EQ(bar->y(), run.level().banana()->y() - 400);
  EXPECT_DOUBLE_EQ(bar->alpha(), 0.01);
  EXPECT_EQ(bar->myName, "redline");
}

}  // namespace
