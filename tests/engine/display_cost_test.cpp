// What a hit test, a group's bounds and a drawn frame cost in a deep display tree, counted
// in the local transforms they compute: each object's once per pass, however deep it lies.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/display/factory.h"
#include "engine/input/input.h"
#include "engine/render/screenshot.h"
#include "tests/engine/temp_folder.h"

using namespace engine;

namespace {

constexpr int kDeepest = 20;

/// The stage, `depth` groups nested in it, each turned, scaled and moved a little and
/// listening for touches and taps, and a listening rect in the innermost one.
struct DeepTree {
  explicit DeepTree(int depth) {
    Group* parent = stage.get();
    for (int i = 0; i < depth; ++i) {
      auto g = newGroup(parent);
      g->setPosition(6, 4);
      g->setRotation(2);
      g->setScale(1.01, 0.99);
      g->addTouchListener([this](const TouchEvent&) { ++groupTouches; return false; });
      g->addTapListener([this](const TapEvent&) { ++groupTaps; return false; });
      parent = g.get();
      innermost = g;
    }
    leaf = newRect(parent, 20, 10, 30, 30);
    leaf->addTouchListener([this](const TouchEvent&) { return false; });
    leaf->addTapListener([this](const TapEvent&) { ++leafTaps; return true; });
  }
  /// Objects in the tree: the stage, the groups and the rect.
  int objects() const { return static_cast<int>(depth()) + 2; }
  std::size_t depth() const {
    std::size_t n = 0;
    for (const Group* g = leaf->parent(); g != stage.get(); g = g->parent()) ++n;
    return n;
  }

  std::shared_ptr<Group> stage = newGroup(nullptr);
  std::shared_ptr<Group> innermost;
  std::shared_ptr<Rect> leaf;
  int groupTouches = 0, groupTaps = 0, leafTaps = 0;
};

/// Local transforms computed while `fn` runs.
template <typename Fn>
std::uint64_t transformsDuring(Fn&& fn) {
  const std::uint64_t before = DisplayObject::transformsComputed();
  fn();
  return DisplayObject::transformsComputed() - before;
}

// The tree grows one group at a time, so that a cost that grows faster than the tree
// stops the test at the first depth where it shows.
TEST(DisplayCost, OneTapComputesEachTransformOncePerPassAtEveryDepth) {
  for (int depth = 1; depth <= kDeepest; ++depth) {
    DeepTree tree(depth);
    Input input(tree.stage);
    double x, y;
    tree.leaf->screenTransform().apply(0, 0, x, y);
    // down: a touch pass; up: a touch pass and a tap pass
    const std::uint64_t n = transformsDuring([&] {
      input.queue({TouchPhase::Began, 1, x, y});
      input.dispatch(0);
      input.queue({TouchPhase::Ended, 1, x, y});
      input.dispatch(33);
    });
    ASSERT_EQ(tree.leafTaps, 1) << "depth " << depth;
    ASSERT_EQ(tree.groupTouches, 2 * depth) << "depth " << depth;  // every group heard both phases
    ASSERT_LE(n, static_cast<std::uint64_t>(3 * tree.objects())) << "depth " << depth;
  }
}

TEST(DisplayCost, AGroupsSizeAndAHitTestOfItWalkItsTreeOnce) {
  for (int depth = 1; depth <= kDeepest; ++depth) {
    DeepTree tree(depth);
    const auto outer = std::static_pointer_cast<Group>(tree.stage->children().front());
    ASSERT_LE(transformsDuring([&] { (void)outer->width(); }), static_cast<std::uint64_t>(tree.objects()))
        << "depth " << depth;
    double x, y;
    tree.leaf->screenTransform().apply(0, 0, x, y);
    bool hit = false;
    // its own screen transform (one per level above it), then one per object inside it
    ASSERT_LE(transformsDuring([&] { hit = outer->hitsScreenPoint(x, y); }),
              static_cast<std::uint64_t>(2 * tree.objects()))
        << "depth " << depth;
    ASSERT_TRUE(hit) << "depth " << depth;
  }
}

TEST(DisplayCost, ADrawnFrameComputesEachTransformOnce) {
  pvtest::TempFolder folder;
  Assets assets(folder.path().string());
  for (int depth = 1; depth <= kDeepest; ++depth) {
    DeepTree tree(depth);
    const std::string png = folder.file("deep.png");
    ASSERT_LE(transformsDuring([&] { ASSERT_TRUE(saveScreenshot(*tree.stage, assets, png, 1)); }),
              static_cast<std::uint64_t>(tree.objects()))
        << "depth " << depth;
  }
}

}  // namespace
