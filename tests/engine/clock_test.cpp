// Timers and tweens on the game clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/timers.h"
#include "engine/core/tweens.h"
#include "engine/display/display_object.h"
#include "engine/display/shapes.h"

using namespace engine;

namespace {
// Multiplying first makes frame 3 exactly 3000 / 30 = 100 ms, so a timer due at 100 isn't missed
// through rounding.
double frameTime(int n) { return n * 1000.0 / 30.0; }
}  // namespace

TEST(Timers, FireOnTheFirstFrameAtOrAfterTheirDueTimeCountingFromTheLastDueTime) {
  Timers timers;
  std::vector<std::pair<int, int>> fired;  // frame, count
  // The callback is told its count but not the frame, so it stores -1 and the loop fills in the
  // frame after each run.
  timers.add(0, 100, 3, [&](int count) { fired.push_back({-1, count}); }, 1);
  // Frame 15 is 500 ms, late enough for a wrong fourth firing at 400 to show.
  for (int f = 1; f <= 15; ++f) {
    const std::size_t before = fired.size();
    timers.run(frameTime(f));
    for (std::size_t i = before; i < fired.size(); ++i) fired[i].first = f;
  }
  // due at 100, 200, 300 ms: frames 3 (100.0), 6 (200.0) and 9 (300.0)
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(fired[0], std::make_pair(3, 1));
  EXPECT_EQ(fired[1], std::make_pair(6, 2));
  EXPECT_EQ(fired[2], std::make_pair(9, 3));
  EXPECT_EQ(timers.count(), 0);
}

TEST(Timers, AShortTimerFiresAtMostOncePerFrameAndCancelledHandlesGoStale) {
  Timers timers;
  int n = 0;
  // A repeat count of 0 means no end. By frame 1, at 33.3 ms, the due times 10, 20 and 30 have all
  // passed, yet it fires once.
  TimerHandle h = timers.add(0, 10, 0, [&](int) { ++n; }, 1);
  timers.run(frameTime(1));
  EXPECT_EQ(n, 1);
  timers.run(frameTime(2));
  EXPECT_EQ(n, 2);
  TimerHandle copy = h;
  timers.cancel(h);
  EXPECT_FALSE(timers.active(copy));
  timers.cancel(copy);  // stale: nothing happens
  timers.run(frameTime(3));
  EXPECT_EQ(n, 2);
}

TEST(Timers, ACallbackMayCancelItselfOrAnotherAndNewTimersWaitForTheNextFrame) {
  Timers timers;
  int a = 0, b = 0, c = 0;
  // Declared before the first callback, which captures it by reference, and filled in before run
  // can call that callback.
  TimerHandle hb;
  TimerHandle ha = timers.add(0, 10, 0, [&](int) {
    ++a;
    timers.cancel(hb);
    // Due at once, yet it must wait for the next run. Frame 2 also adds another such timer, which
    // waits in turn, so c ends at 1.
    timers.add(frameTime(1), 0, 1, [&](int) { ++c; }, 1);
  }, 1);
  hb = timers.add(0, 10, 0, [&](int) { ++b; }, 1);
  timers.run(frameTime(1));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  timers.run(frameTime(2));
  EXPECT_EQ(c, 1);
  timers.cancel(ha);
}

TEST(Timers, CancelOwnerLeavesOtherOwnersAlone) {
  Timers timers;
  timers.add(0, 10, 1, [](int) {}, 1);
  timers.add(0, 10, 1, [](int) {}, 2);
  // The last argument of add is the owner, and it alone decides what is cancelled here.
  timers.cancelOwner(1);
  EXPECT_EQ(timers.countOwner(1), 0);
  EXPECT_EQ(timers.countOwner(2), 1);
}

TEST(Tweens, LandExactlyOnTheTargetAtTheFirstFrameAtOrAfterTheEndThenComplete) {
  Tweens tweens;
  auto r = std::make_shared<Rect>(10, 10);
  r->setPosition(0, 0);
  int done = 0;
  // Takes 1000 ms after a 500 ms delay, so it moves from frame 15 and ends at 1500 ms, frame 45.
  tweens.to(0, r, TweenTo{.x = 100.0, .alpha = 0.0}, 1000, 500, Easing::InOutExpo, [&] { ++done; }, 1);
  for (int f = 1; f <= 14; ++f) tweens.run(frameTime(f));  // 466 ms: still waiting
  EXPECT_EQ(r->x(), 0);
  for (int f = 15; f <= 44; ++f) tweens.run(frameTime(f));  // 1466 ms
  EXPECT_GT(r->x(), 0);
  EXPECT_LT(r->x(), 100);
  EXPECT_EQ(done, 0);
  tweens.run(frameTime(45));  // 1500 ms
  // Compared exactly: the last step must set the target itself, not a value computed close to it.
  EXPECT_EQ(r->x(), 100);
  EXPECT_EQ(r->alpha(), 0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens.count(), 0);
}

TEST(Tweens, RotationRunsNumericallyAndNeverWraps) {
  Tweens tweens;
  auto r = std::make_shared<Rect>(10, 10);
  r->setRotation(180);
  tweens.to(0, r, TweenTo{.rotation = 45.0}, 400, 0, Easing::Linear, {}, 1);
  tweens.run(frameTime(1));
  tweens.run(frameTime(6));  // 200 ms: halfway
  // Halfway from 180 to 45 is 180 - 135 / 2 = 112.5.
  EXPECT_NEAR(r->rotation(), 112.5, 1e-9);  // counter-clockwise through 112.5, not via 360
  tweens.run(frameTime(12));
  EXPECT_EQ(r->rotation(), 45);
}

TEST(Tweens, CancellingNeverCompletesAndARemovedObjectStopsItsTweens) {
  Tweens tweens;
  auto g = std::make_shared<Group>();
  auto r = std::make_shared<Rect>(10, 10);
  // removeSelf below takes the object out of its parent, so it needs a group to be in.
  g->insert(r);
  int done = 0;
  TweenHandle h = tweens.to(0, r, TweenTo{.y = 50.0}, 100, 0, Easing::Linear, [&] { ++done; }, 1);
  tweens.to(0, r, TweenTo{.x = 50.0}, 100, 0, Easing::Linear, [&] { ++done; }, 1);
  // One tween ends by its handle and the other through the removal; neither may move the object or
  // call its callback.
  tweens.cancel(h);
  r->removeSelf();
  for (int f = 1; f <= 10; ++f) tweens.run(frameTime(f));
  EXPECT_EQ(done, 0);
  EXPECT_EQ(r->x(), 0);
  EXPECT_EQ(r->y(), 0);
  EXPECT_EQ(tweens.count(), 0);
}

TEST(Tweens, StartFromWhereTheObjectIsWhenTheDelayEnds) {
  Tweens tweens;
  auto r = std::make_shared<Rect>(10, 10);
  tweens.to(0, r, TweenTo{.x = 100.0}, 100, 100, Easing::Linear, {}, 1);
  r->setX(60);  // moved by someone else during the delay
  tweens.run(frameTime(3));  // 100 ms: the tween begins here
  // A start value taken when the tween was created would put x back to 0 here.
  EXPECT_EQ(r->x(), 60);
  tweens.run(frameTime(6));  // 200 ms: done
  EXPECT_EQ(r->x(), 100);
}
