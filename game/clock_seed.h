#pragma once

namespace engine {
class Engine;
}

namespace pv {

/// Seeds the game's random generator from the clock in whole seconds, or from --seed when
/// the run was given one.
void seedRandomFromClock(engine::Engine& engine);

}  // namespace pv
