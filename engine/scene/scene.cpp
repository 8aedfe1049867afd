/*
 * Passes a scene's requests on to the engine's services, adding the scene's owner id to each
 * timer, tween and listener so that one call can cancel them together. Scene changes and picture
 * loading carry no id. The engine is held by reference and used in the destructor, so it must
 * outlive the scene.
 */
#include "engine/scene/scene.h"

#include "engine/app/engine.h"

namespace engine {

Scene::Scene(Engine& engine) : engine_(engine), owner_(engine.newOwner()), group_(std::make_shared<Group>()) {}

// The derived class's members are already gone here; cancelling drops callbacks that may still
// refer to them.
Scene::~Scene() { engine_.cancelOwner(owner_); }

double Scene::now() const { return engine_.now(); }

TimerHandle Scene::after(double ms, std::function<void()> fn) {
  // One repeat, with the count that timers pass to their callback ignored.
  return engine_.timers.add(now(), ms, 1, [fn = std::move(fn)](int) { fn(); }, owner_);
}

TimerHandle Scene::every(double ms, int repeats, std::function<void(int)> fn) {
  return engine_.timers.add(now(), ms, repeats, std::move(fn), owner_);
}

void Scene::cancel(TimerHandle& h) { engine_.timers.cancel(h); }

TweenHandle Scene::tween(const std::shared_ptr<DisplayObject>& target, TweenTo to, double ms, double delay,
                         Easing easing, std::function<void()> done) {
  return engine_.tweens.to(now(), target, to, ms, delay, easing, std::move(done), owner_);
}

void Scene::cancel(TweenHandle& h) { engine_.tweens.cancel(h); }

ListenerHandle Scene::onFrame(std::function<void(double)> fn) { return engine_.frameListeners.add(std::move(fn), owner_); }

ListenerHandle Scene::onRuntimeTouch(std::function<void(const TouchEvent&)> fn) {
  return engine_.input.runtimeTouch().add(std::move(fn), owner_);
}

void Scene::removeFrameListener(ListenerHandle& h) { engine_.frameListeners.remove(h); }

void Scene::removeRuntimeTouch(ListenerHandle& h) { engine_.input.runtimeTouch().remove(h); }

void Scene::cancelAll() { engine_.cancelOwner(owner_); }

// Only queued: the calling code runs on in this scene, and a second call before the change is
// applied replaces the name.
void Scene::gotoScene(const std::string& name) { engine_.scenes.gotoScene(name); }

std::shared_ptr<Image> Scene::newImage(Group* parent, const std::string& file, double w, double h) {
  // The qualifier is needed, as the plain name would find this method instead.
  return engine::newImage(engine_.assets, parent, file, w, h);
}

SpriteSheet Scene::newSpriteSheet(const std::string& file, int frameW, int frameH) {
  return engine::newSpriteSheet(engine_.assets, file, frameW, frameH);
}

}  // namespace engine
