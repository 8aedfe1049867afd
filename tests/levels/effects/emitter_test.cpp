/*
 * Feeds particles from an emitter into a group on a small engine bench and reads back the display
 * objects. Emitting adds a particle at once, so most checks look at the group's last child, which
 * is the newest one. Moving, fading and removal happen only as frames run, so the lifetime test
 * steps the bench before it measures.
 */
#include "levels/effects/emitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/app/engine.h"
#include "engine/display/factory.h"

namespace {

using pv::levels::Emitter;
using pv::levels::SceneClock;

// The order of the members matters: they are initialised as declared, and both the clock and the
// group are made from the engine.
struct Bench {
  engine::Engine engine{engine::EngineConfig{"", "", true}};
  SceneClock clock{engine, engine.newOwner()};
  std::shared_ptr<engine::Group> group = engine::newGroup(engine.stage.get());
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.runFrame();
  }
};

TEST(Emitter, ParticlesLandSeventyToHundredThirtyPointsAwayFadedAndAreRemoved) {
  Bench b;
  Emitter e(b.clock, b.engine.random, 100, 3, 1200, 1, 0);
  // These shared pointers keep the particles readable after the group has dropped them at the end
  // of their life.
  std::vector<std::shared_ptr<engine::DisplayObject>> particles;
  for (int i = 0; i < 200; ++i) {
    e.emit(b.group.get(), 240.0, 160.0);
    particles.push_back(b.group->children().back());
  }
  for (const auto& p : particles) {
    EXPECT_DOUBLE_EQ(p->alpha(), 1);
    EXPECT_DOUBLE_EQ(p->x(), 240 + 1.5);  // the square's corner is at the point
  }
  b.run(36);  // 1200 ms
  for (const auto& p : particles) {
    // The distance is taken from the emission point itself, not from the 241.5 where x starts. The
    // nominal 100 points may vary by 30 either way, and the 1e-9 only absorbs rounding.
    const double d = std::hypot(p->x() - 240, p->y() - 160);
    EXPECT_GE(d, 70 - 1e-9);
    EXPECT_LE(d, 130 + 1e-9);
    EXPECT_DOUBLE_EQ(p->alpha(), 0);
    EXPECT_TRUE(p->removed());
  }
  EXPECT_EQ(b.group->numChildren(), 0u);
}

TEST(Emitter, InactiveOrWithoutAnXItMakesNothing) {
  Bench b;
  Emitter e(b.clock, b.engine.random, 100, 3, 1200, 1, 0);
  e.Deactivate();
  e.emit(b.group.get(), 10.0, 10.0);
  e.Activate();
  e.emit(b.group.get(), std::nullopt, 10.0);
  EXPECT_EQ(b.group->numChildren(), 0u);
  e.emit(b.group.get(), 10.0, 10.0);
  EXPECT_EQ(b.group->numChildren(), 1u);
  // Unlike Deactivate, which Activate undoes above, this is followed by an emit that must add
  // nothing: the count stays at 1.
  e.Destroy();
  e.emit(b.group.get(), 10.0, 10.0);
  EXPECT_EQ(b.group->numChildren(), 1u);
}

TEST(Emitter, ColoursAreWhiteUntilSetThenFixedOrRandom) {
  Bench b;
  Emitter e(b.clock, b.engine.random, 70, 3, 1200, 0.5, 0.2);
  auto colourOf = [&] {
    e.emit(b.group.get(), 0.0, 0.0);
    // The static cast holds because this emitter was given no image, so its particles are
    // rectangles.
    auto* r = static_cast<engine::Rect*>(b.group->children().back().get());
    EXPECT_DOUBLE_EQ(r->alpha(), 0.5);
    return r->fill;
  };
  const engine::Color white = colourOf();
  // With channels of at most 255, the sum reaches 765 only when all three are full.
  EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
  e.setColor(10, 20, 30);
  for (int i = 0; i < 5; ++i) {
    const engine::Color c = colourOf();
    EXPECT_EQ(c.r, 10);
    EXPECT_EQ(c.g, 20);
    EXPECT_EQ(c.b, 30);
  }
  // A single -1 switches to a random colour for each particle.
  e.setColor(-1);
  std::set<int> seen;
  for (int i = 0; i < 20; ++i) {
    const engine::Color c = colourOf();
    seen.insert(c.r * 65536 + c.g * 256 + c.b);
  }
  // Twenty draws may repeat a colour now and then, so a few duplicates are tolerated.
  EXPECT_GT(seen.size(), 15u);
}

TEST(Emitter, ImageParticlesTakeTheEmittersColourAsTheirTint) {
  Bench b;
  Emitter e(b.clock, b.engine.random, 70, 3, 1200, 0.5, 0.2, "IMAGES/star.png", 12, 12);
  auto tintOf = [&] {
    e.emit(b.group.get(), 0.0, 0.0);
    auto* img = dynamic_cast<engine::Image*>(b.group->children().back().get());
    // An ASSERT cannot be used in a lambda that returns a value, so a wrong type is recorded here
    // and the return below guards against null.
    EXPECT_NE(img, nullptr);
    // The 0.5 that square particles take as their alpha does not apply to images, which start
    // opaque.
    EXPECT_DOUBLE_EQ(img->alpha(), 1);
    return img ? img->tint : engine::Color{};
  };
  const engine::Color white = tintOf();
  EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
  e.setColor(200, 40, 0);
  const engine::Color c = tintOf();
  EXPECT_EQ(c.r, 200);
  EXPECT_EQ(c.g, 40);
  EXPECT_EQ(c.b, 0);
}

// With y growing downwards, angle 0 gives (0, length) and 90 gives (-length, 0). The length is 1
// when left out.
TEST(Emitter, VecFromAngleFixedPointsDownAtZeroAndLeftAtNinety) {
  const auto down = Emitter::VecFromAngleFixed(0, 10);
  EXPECT_NEAR(down.x, 0, 1e-9);
  EXPECT_NEAR(down.y, 10, 1e-9);
  const auto left = Emitter::VecFromAngleFixed(90);
  EXPECT_NEAR(left.x, -1, 1e-9);
  EXPECT_NEAR(left.y, 0, 1e-9);
}

}  // namespace
