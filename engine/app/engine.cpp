/*
 * Wires the services of one run together and drives them in a fixed order each frame.
 * Registrations are counted and cancelled by owner id across the services that hold them.
 */
#include "engine/app/engine.h"

#include "engine/display/shapes.h"
#include "engine/web/web_popups.h"

namespace engine {

Engine::Engine(const EngineConfig& config)
    : assets(config.assetsDir),
      stage(std::make_shared<Group>()),
      input(stage),
      audio(log, assets),
      store(config.dataDir, log),
      device(log),
      scenes(*this) {
  // This and the callbacks below capture `this`, so the engine must stay at one address; the
  // header deletes its copying.
  log.setClock([this] { return now(); });
  device.setHeadlessClock(config.headless);
  WebPopupChoice choice;
  choice.network = config.network;
  choice.waitForLoads = config.headless;
  choice.pixelScale = [this] { return assets.contentScale(); };
  web = makeWebPopup(log, choice);
  input.setOverlay([this](const RawTouch& t) { return web->takeTouch(t); });
}

Engine::~Engine() = default;

void Engine::advanceSprites(DisplayObject& o) {
  if (o.type() == NodeType::Sprite) {
    static_cast<Sprite&>(o).advance(now());
  } else if (o.type() == NodeType::Group) {
    // a sprite's end event may change the tree: walk a copy
    const auto kids = static_cast<Group&>(o).children();
    for (const auto& c : kids) advanceSprites(*c);
  }
}

void Engine::runFrame() {
  // Raised before anything runs, so the whole frame shares one time; the first frame is at 33.3
  // ms, not 0.
  frame_ += 1;
  const double t = now();
  audio.setNow(t);
  input.dispatch(t);
  web->update(t);
  timers.run(t);
  tweens.run(t);
  advanceSprites(*stage);
  frameListeners.call(t);
  physics.step();
  // Last, when none of the callbacks called above is still running.
  scenes.applyPending();
}

int Engine::liveRegistrations(OwnerId owner) const {
  return timers.countOwner(owner) + tweens.countOwner(owner) + frameListeners.countOwner(owner) +
         input.runtimeTouch().countOwner(owner) + physics.countListeners(owner);
}

// Covers the same five registries as liveRegistrations; a new kind of registration belongs in
// both.
void Engine::cancelOwner(OwnerId owner) {
  timers.cancelOwner(owner);
  tweens.cancelOwner(owner);
  frameListeners.removeOwner(owner);
  input.runtimeTouch().removeOwner(owner);
  physics.removeOwner(owner);
}

}  // namespace engine
