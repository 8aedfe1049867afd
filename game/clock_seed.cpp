/*
 * Seeds the engine's random generator from a signed override or clock value; a negative one wraps
 * to a large unsigned seed.
 */
#include "game/clock_seed.h"

#include "engine/app/engine.h"

namespace pv {

void seedRandomFromClock(engine::Engine& engine) {
  const std::int64_t seed =
      engine.device.hasSeedOverride() ? engine.device.seedOverride() : engine.device.clockSeconds(engine.now());
  engine.random.seed(static_cast<std::uint64_t>(seed));
}

}  // namespace pv
