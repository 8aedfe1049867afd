/*
 * Throws single particles outward from a point. Each emit picks a random direction and distance,
 * creates either a tinted picture or a plain square, and hands it to one tween that moves it,
 * changes its alpha and removes it at the end. The emitter keeps no list of its particles, so
 * changed settings affect only later ones.
 */
#include "levels/effects/emitter.h"

#include <cmath>

#include "engine/display/factory.h"

namespace pv::levels {

Emitter::Emitter(const SceneClock& clock, engine::Random& random, double radiusRange_, double thickness_,
                 double particleDuration_, double initAlpha_, double endAlpha_, std::string particleImage_,
                 double particleImageWidth_, double particleImageHeight_)
    : radiusRange(radiusRange_),
      thickness(thickness_),
      particleDuration(particleDuration_),
      initAlpha(initAlpha_),
      endAlpha(endAlpha_),
      particleImage(std::move(particleImage_)),
      particleImageWidth(particleImageWidth_),
      particleImageHeight(particleImageHeight_),
      clock_(clock),
      random_(random) {}

// The added 90 degrees make angle 0 point along positive y: a length of 100 gives about (0, 100),
// and angle 90 gives about (-100, 0).
engine::Vec2 Emitter::VecFromAngleFixed(double angleDegrees, double length) {
  const double a = (angleDegrees + 90) * engine::kPi / 180.0;
  return {std::cos(a) * length, std::sin(a) * length};
}

// Omitted green or blue is stored as -1, which particleColor clamps to 0, so setColor(200) gives a
// pure red shade. A red of -1 selects random colours instead.
void Emitter::setColor(int r, std::optional<int> g, std::optional<int> b) {
  colorR = r;
  colorG = g.value_or(-1);
  colorB = b.value_or(-1);
}

engine::Color Emitter::particleColor() {
  // Until setColor has been called the colour is white, which is also the tint a picture gets.
  if (!colorR) return {255, 255, 255, 255};
  if (*colorR == -1) {
    const int r = random_.range(0, 255);
    const int g = random_.range(0, 255);
    const int b = random_.range(0, 255);
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
  }
  auto clamp = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return {clamp(*colorR), clamp(colorG.value_or(0)), clamp(colorB.value_or(0)), 255};
}

void Emitter::emit(engine::Group* group, std::optional<double> x, double y) {
  // An inactive emitter, a missing x or a null group makes the call a no-op, before any random
  // number is drawn.
  if (!isactive || !x || !group) return;
  const int angle = random_.range(0, 359);
  // The distance is a whole number within 30 percent of radiusRange: 100 gives 70 to 130, and 5
  // gives 4 to 6. The 1e-9 keeps a rounding error from pushing a bound that should be whole, such
  // as 70, to the next integer.
  const int lo = static_cast<int>(std::ceil(radiusRange - 0.3 * radiusRange - 1e-9));
  const int hi = static_cast<int>(std::floor(radiusRange + 0.3 * radiusRange + 1e-9));
  const int distance = random_.range(lo, hi);
  const engine::Vec2 v = VecFromAngleFixed(angle, distance);
  const double endX = *x + v.x, endY = y + v.y;

  std::shared_ptr<engine::DisplayObject> particle;
  if (!particleImage.empty()) {
    auto img = engine::newImage(clock_.engine().assets, group, particleImage, particleImageWidth, particleImageHeight);
    img->setPosition(*x, y);
    img->setRotation(angle);
    // Pictures start fully opaque; initAlpha applies to squares alone.
    img->setAlpha(1);
    img->tint = particleColor();
    particle = img;
  } else {
    // Half the thickness is added because rectangles are placed by their centre.
    auto square = engine::newRect(group, *x + thickness / 2, y + thickness / 2, thickness, thickness);
    square->fill = particleColor();
    square->setAlpha(initAlpha);
    particle = square;
  }
  // The square's corner starts at (x, y); its centre flies to the end point.
  std::weak_ptr<engine::DisplayObject> weak = particle;
  // The callback holds a weak pointer, so it doesn't keep the particle alive and does nothing if
  // the particle is already gone.
  clock_.tween(particle, engine::TweenTo{.x = endX, .y = endY, .alpha = endAlpha}, particleDuration, 0,
               engine::Easing::OutQuad, [weak] {
                 if (auto p = weak.lock()) p->removeSelf();
               });
}

}  // namespace pv::levels
