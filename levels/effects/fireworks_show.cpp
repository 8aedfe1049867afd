/*
 * Two repeating timers drive the show: one sends up rockets, the other opens fountains, and both
 * draw into one layer under the parent group. A rocket's burst hangs on the end of its flight
 * tween, so bursts still follow for two seconds after the last launch. The callbacks hold `this`,
 * so the show must live as long as they can run.
 */
#include "levels/effects/fireworks_show.h"

#include "engine/display/factory.h"

namespace pv::levels {

using engine::Easing;
using engine::TweenTo;

FireworksShow::FireworksShow(const SceneClock& clock, engine::Random& random, engine::Group* parent)
    : clock_(clock),
      random_(random),
      layer_(engine::newGroup(parent)),
      burst_(clock, random, 100, 3, 1200, 1, 0),
      fountain_(clock, random, 70, 3, 1200, 1, 0) {
  fountain_.setColor(-1);
}

void FireworksShow::start() {
  clock_.every(kTickMs, kTicks, [this](int) { FireworkRocket(); });
  clock_.every(kTickMs, kTicks, [this](int) { FireworkFountain(); });
}

void FireworksShow::FireworkRocket() {
  const double tx = random_.range(30, 450);
  const double ty = random_.range(30, 140);
  auto rocket = engine::newRect(layer_.get(), 240 + 1.5, 320 + 1.5, 3, 3);
  rocket->fill = {255, 255, 255, 255};
  // Held weakly, so the pending callback does not itself keep the rocket alive.
  std::weak_ptr<engine::DisplayObject> weak = rocket;
  clock_.tween(rocket, TweenTo{.x = tx, .y = ty}, 2000, 0, Easing::Linear, [this, weak, tx, ty] {
    if (auto r = weak.lock()) r->removeSelf();
    auto flash = engine::newCircle(layer_.get(), tx, ty, random_.range(10, 20));
    flash->fill = {255, 255, 255, 255};
    std::weak_ptr<engine::DisplayObject> weakFlash = flash;
    clock_.tween(flash, TweenTo{.alpha = 0.0}, 100, 0, Easing::Linear, [weakFlash] {
      if (auto f = weakFlash.lock()) f->removeSelf();
    });
    FireworkBurst(tx, ty);
  });
}

void FireworksShow::FireworkBurst(double x, double y) {
  const int r = random_.range(20, 255), g = random_.range(20, 255), b = random_.range(20, 255);
  burst_.setColor(r, g, b);
  for (int i = 0; i < kSparks; ++i) burst_.emit(layer_.get(), x, y);
}

void FireworksShow::FireworkFountain() {
  const double x = random_.range(30, 450);
  const double y = random_.range(260, 290);
  // 40 sparks 10 ms apart take about 400 ms, twice the 200 ms tick, so neighbouring fountains
  // overlap.
  clock_.every(10, kSparks, [this, x, y](int) { fountain_.emit(layer_.get(), x, y); });
}

}  // namespace pv::levels
