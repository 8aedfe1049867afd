// Touch and tap dispatch over the display list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/factory.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

// A stage, the input that dispatches over it and a log of the taps that were heard. The stage must
// be declared before the input, because members are initialised in that order and the input is
// built from the stage. The button listeners capture this, so a board must stay where it was made.
struct Board {
  std::shared_ptr<Group> stage = std::make_shared<Group>();
  Input input{stage};
  std::vector<std::string> log;

  // Adds a 40 x 40 rect centred on the point. Its listener logs the tap and returns `handles`:
  // true ends the tap there, false lets it go on to what lies behind.
  std::shared_ptr<Rect> button(const std::string& name, double x, double y, bool handles = true) {
    auto r = newRect(stage.get(), x, y, 40, 40);
    r->addTapListener([this, name, handles](const TapEvent&) {
      log.push_back("tap " + name);
      return handles;
    });
    return r;
  }
  // Presses and releases finger 1 in two separate dispatches. The end point is given apart from
  // the start so that a test can let the finger wander.
  void tap(double x, double y, double endX, double endY) {
    input.queue({TouchPhase::Began, 1, x, y});
    input.dispatch(0);
    input.queue({TouchPhase::Ended, 1, endX, endY});
    input.dispatch(33);
  }
};

}  // namespace

TEST(Taps, GoToTheFrontMostObjectAndOnBackwardsOnlyUntilOneHandlesThem) {
  Board b;
  b.button("back", 100, 100);
  // Inserted second at the same place, so it lies in front of "back". It hears the tap first and
  // passes it on.
  b.button("front-passes", 100, 100, false);
  b.tap(100, 100, 100, 100);
  EXPECT_EQ(b.log, (std::vector<std::string>{"tap front-passes", "tap back"}));
}

TEST(Taps, AlphaZeroTakesNoTapButAlmostInvisibleDoes) {
  struct Case {
    double alpha;
    bool visible;
    bool tapped;
  };
  // An alpha of 0.01 still takes taps while exactly 0 does not, and a hidden object takes none
  // even at full alpha.
  for (const Case c : {Case{0.0, true, false}, Case{0.01, true, true}, Case{1.0, false, false}, Case{1.0, true, true}}) {
    Board b;
    auto r = b.button("x", 50, 50);
    r->setAlpha(c.alpha);
    r->setVisible(c.visible);
    EXPECT_EQ(r->takesTouches(), c.tapped) << "alpha " << c.alpha;
    b.tap(50, 50, 50, 50);
    EXPECT_EQ(b.log.size(), c.tapped ? 1u : 0u) << "alpha " << c.alpha << " visible " << c.visible;
  }
}

TEST(Taps, AFingerThatWandersOffIsNoTap) {
  Board b;
  b.button("x", 100, 100);
  // The release is one point further from the press than the slop allows.
  b.tap(100, 100, 100 + Input::kTapSlop + 1, 100);
  EXPECT_TRUE(b.log.empty());
  // Five points of travel still make a tap; both ends lie on the button, which spans 80 to 120.
  b.tap(95, 100, 100, 100);
  EXPECT_EQ(b.log.size(), 1u);
}

TEST(Taps, HitTestingFollowsRotationScaleAndGroupOffsets) {
  Board b;
  auto g = newGroup(b.stage.get());
  g->setPosition(200, 100);
  // The rect sits at the group's origin, so a hit test that ignored the group's position would
  // look for it around (0, 0). Unturned it would span x 150 to 250; upright it spans x 195 to 205
  // and y 50 to 150, which leaves out (240, 100) and takes in (200, 140).
  auto r = newRect(g.get(), 0, 0, 100, 10);  // a long thin bar around (200, 100)
  r->setRotation(90);                        // now standing upright
  r->addTapListener([&](const TapEvent&) {
    b.log.push_back("bar");
    return true;
  });
  b.tap(240, 100, 240, 100);  // where the bar was before turning
  EXPECT_TRUE(b.log.empty());
  b.tap(200, 140, 200, 140);  // along the upright bar
  EXPECT_EQ(b.log.size(), 1u);
}

TEST(Touches, FocusKeepsAFingerOnItsObjectAndOthersStayFree) {
  Board b;
  auto knob = newRect(b.stage.get(), 50, 50, 20, 20);
  std::vector<std::pair<int, TouchPhase>> seen;
  knob->addTouchListener([&](const TouchEvent& e) {
    seen.push_back({e.id, e.phase});
    // The focus is taken while the press is being delivered, so that the moves that follow in the
    // same dispatch already obey it.
    if (e.phase == TouchPhase::Began) b.input.setFocus(knob.get(), e.id);
    return true;
  });
  std::vector<int> runtime;
  b.input.runtimeTouch().add([&](const TouchEvent& e) { runtime.push_back(e.id); }, 1);

  b.input.queue({TouchPhase::Began, 1, 50, 50});
  b.input.queue({TouchPhase::Began, 2, 300, 300});  // a second finger on empty ground
  b.input.queue({TouchPhase::Moved, 1, 400, 200});  // far off the knob, still focused
  b.input.queue({TouchPhase::Ended, 1, 400, 200});
  b.input.queue({TouchPhase::Ended, 2, 300, 300});
  b.input.dispatch(0);
  EXPECT_EQ(seen, (std::vector<std::pair<int, TouchPhase>>{
                      {1, TouchPhase::Began}, {1, TouchPhase::Moved}, {1, TouchPhase::Ended}}));
  // The knob handles the events of finger 1, so they stop there; the runtime listener hears just
  // the press and release of finger 2, which hit no object.
  EXPECT_EQ(runtime, (std::vector<int>{2, 2}));
  EXPECT_EQ(b.input.fingersDown(), 0);
}

TEST(Touches, GroupsWithTouchesSwitchedOffPassEverythingThrough) {
  Board b;
  auto under = b.button("under", 100, 100);
  auto fading = newGroup(b.stage.get());
  auto over = newRect(fading.get(), 100, 100, 40, 40);
  over->addTapListener([&](const TapEvent&) {
    b.log.push_back("over");
    return true;
  });
  // The switch is on the group, yet it must also take its child out of the hit test, although the
  // child lies in front of "under" and has a listener.
  fading->setTouchEnabled(false);
  b.tap(100, 100, 100, 100);
  EXPECT_EQ(b.log, (std::vector<std::string>{"tap under"}));
}

TEST(Touches, NothingInsideAHiddenOrFadedOutGroupTakesTouchesOrTaps) {
  struct Case {
    const char* name;
    double groupAlpha;
    bool groupVisible;
    bool outerVisible;
    bool reached;
  };
  const Case cases[] = {
      {"shown", 1.0, true, true, true},
      {"almost faded out", 0.01, true, true, true},
      {"group at alpha 0", 0.0, true, true, false},
      {"group hidden", 1.0, false, true, false},
      {"a group further out hidden", 1.0, true, false, false},
  };
  for (const Case& c : cases) {
    Board b;
    auto under = b.button("under", 100, 100);
    auto outer = newGroup(b.stage.get());
    auto layer = newGroup(outer.get());
    auto handle = newRect(layer.get(), 100, 100, 40, 40);
    handle->setAlpha(0.01);  // unseen but touchable in its own right
    std::vector<TouchPhase> phases;
    handle->addTouchListener([&](const TouchEvent& e) {
      phases.push_back(e.phase);
      return true;
    });
    handle->addTapListener([&](const TapEvent&) {
      b.log.push_back("tap handle");
      return true;
    });
    // The settings of the handle itself stay the same in every case; what changes is the groups
    // around it, so takesTouches() has to look at its ancestors too.
    layer->setAlpha(c.groupAlpha);
    layer->setVisible(c.groupVisible);
    outer->setVisible(c.outerVisible);
    EXPECT_EQ(handle->takesTouches(), c.reached) << c.name;
    b.input.queue({TouchPhase::Began, 1, 100, 100});
    // A move of two points, small enough that the release still counts as a tap.
    b.input.queue({TouchPhase::Moved, 1, 102, 100});
    b.input.queue({TouchPhase::Ended, 1, 102, 100});
    b.input.dispatch(0);
    const std::vector<TouchPhase> all{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    EXPECT_EQ(phases, c.reached ? all : std::vector<TouchPhase>{}) << c.name;
    // Handling the touches does not use up the tap: a reachable handle gets both. An unreachable
    // one lets the tap fall through to the button behind it.
    EXPECT_EQ(b.log, std::vector<std::string>{c.reached ? "tap handle" : "tap under"}) << c.name;
  }
}

TEST(Touches, AFocusWhoseObjectFadesOutIsDroppedAndTheFingerIsFreeAgain) {
  Board b;
  auto layer = newGroup(b.stage.get());
  auto knob = newRect(layer.get(), 50, 50, 20, 20);
  std::vector<TouchPhase> seen;
  knob->addTouchListener([&](const TouchEvent& e) {
    seen.push_back(e.phase);
    if (e.phase == TouchPhase::Began) b.input.setFocus(knob.get(), e.id);
    return true;
  });
  auto cover = newRect(b.stage.get(), 300, 200, 40, 40);
  std::vector<TouchPhase> coverSeen;
  cover->addTouchListener([&](const TouchEvent& e) {
    coverSeen.push_back(e.phase);
    return true;
  });
  b.input.queue({TouchPhase::Began, 1, 50, 50});
  b.input.queue({TouchPhase::Moved, 1, 120, 80});  // off the knob, still focused
  b.input.dispatch(0);
  // The fade comes between two dispatches, while the finger is still down and focused on the knob.
  layer->setAlpha(0);  // an overlay faded the layer out
  b.input.queue({TouchPhase::Moved, 1, 300, 200});
  b.input.queue({TouchPhase::Ended, 1, 300, 200});
  b.input.dispatch(33);
  // Showing the layer again must not bring the old focus back to life.
  layer->setAlpha(1);
  b.input.queue({TouchPhase::Began, 2, 400, 300});
  b.input.queue({TouchPhase::Ended, 2, 400, 300});
  b.input.dispatch(66);
  // The knob gets no closing event when its focus is dropped; the rest of the gesture goes to the
  // cover under the finger.
  EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved}));
  EXPECT_EQ(coverSeen, (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Ended}));
  EXPECT_EQ(b.input.fingersDown(), 0);
}
