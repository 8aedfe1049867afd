#include "engine/scene/scene_manager.h"

#include <cstdio>

#include "engine/app/engine.h"
#include "engine/scene/scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine), view_(std::make_shared<Group>()) {}

SceneManager::~SceneManager() {
  // Scenes go before the services they registered with.
  outgoing_.reset();
  current_.reset();
}

void SceneManager::add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

void SceneManager::finishFade() {
  engine_.tweens.cancel(fadeOut_);
  engine_.tweens.cancel(fadeIn_);
  if (current_) current_->group()->setAlpha(1);
  if (outgoing_) {
    outgoing_->group()->removeSelf();
    outgoing_->group()->clear();
    outgoing_.reset();
  }
}

void SceneManager::gotoScene(const std::string& name) {
  if (!hasPending_ && current_) {
    leavingWasTouchable_ = current_->group()->touchEnabled();
    current_->group()->setTouchEnabled(false);
  }
  pending_ = name;
  hasPending_ = true;
  engine_.input.endAllTouches();
}

void SceneManager::applyPending() {
  if (!hasPending_) return;
  hasPending_ = false;
  const std::string name = pending_;
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    if (current_) current_->group()->setTouchEnabled(leavingWasTouchable_);
    std::fprintf(stderr, "pimlet-vossik: no scene named \"%s\" is built yet; staying on \"%s\"\n", name.c_str(),
                 currentName_.c_str());
    return;
  }
  finishFade();
  // A finger that went down on the old scene neither taps nor drags on the new one.
  engine_.input.endAllTouches();

  if (current_) {
    // The old scene must have cancelled its timers and tweens and removed its listeners
    // before asking for the change; what it left is reported and cancelled here.
    const int left = engine_.liveRegistrations(current_->owner());
    if (left > 0) {
      ++leftovers_;
      std::fprintf(stderr, "pimlet-vossik: scene \"%s\" left %d timers, tweens or listeners running; cancelled\n",
                   currentName_.c_str(), left);
      engine_.cancelOwner(current_->owner());
    }
    outgoing_ = std::move(current_);
    outgoing_->group()->setTouchEnabled(false);
  }

  // Logged as the scene is built, so that what it does on entry follows its name.
  engine_.log.write("scene", {{"name", name}});
  currentName_ = name;
  current_ = it->second(engine_);
  view_->insert(current_->group());
  // The first scene fades in from black, every later one cross-fades from the old one.
  current_->group()->setAlpha(0);
  if (outgoing_)
    fadeOut_ = engine_.tweens.to(engine_.now(), outgoing_->group(), TweenTo{.alpha = 0.0}, kCrossFadeMs, 0,
                                 Easing::Linear, {}, 0);
  fadeIn_ = engine_.tweens.to(engine_.now(), current_->group(), TweenTo{.alpha = 1.0}, kCrossFadeMs, 0,
                              Easing::Linear, [this] { finishFade(); }, 0);
}

}  // namespace engine
