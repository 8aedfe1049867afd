#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/easing.h"
#include "engine/core/frame_listeners.h"
#include "engine/core/timers.h"
#include "engine/core/tweens.h"
#include "engine/display/factory.h"

namespace engine {

class Engine;

/// A screen of the game. Its constructor builds its display group and registers timers,
/// tweens and listeners through the helpers below, which tag them with the scene's owner
/// id: `cancelAll` is the teardown, and the scene manager checks at every change that the
/// old scene left nothing running.
class Scene {
 public:
  explicit Scene(Engine& engine);
  virtual ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::shared_ptr<Group>& group() const { return group_; }
  OwnerId owner() const { return owner_; }

 protected:
  Engine& engine() { return engine_; }
  double now() const;

  TimerHandle after(double ms, std::function<void()> fn);
  TimerHandle every(double ms, int repeats, std::function<void(int)> fn);
  void cancel(TimerHandle& h);
  TweenHandle tween(const std::shared_ptr<DisplayObject>& target, TweenTo to, double ms, double delay = 0,
                    Easing easing = Easing::Linear, std::function<void()> done = {});
  void cancel(TweenHandle& h);
  ListenerHandle onFrame(std::function<void(double nowMs)> fn);
  ListenerHandle onRuntimeTouch(std::function<void(const TouchEvent&)> fn);
  void removeFrameListener(ListenerHandle& h);
  void removeRuntimeTouch(ListenerHandle& h);
  /// Cancels every timer and tween of this scene and removes its runtime listeners.
  void cancelAll();
  /// Asks the scene manager to change scene (with the cross-fade) after this frame.
  void gotoScene(const std::string& name);

  std::shared_ptr<Image> newImage(Group* parent, const std::string& file, double w, double h);
  SpriteSheet newSpriteSheet(const std::string& file, int frameW, int frameH);

 private:
  Engine& engine_;
  OwnerId owner_;
  std::shared_ptr<Group> group_;
};

}  // namespace engine
