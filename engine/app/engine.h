#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/event_log.h"
#include "engine/core/frame_listeners.h"
#include "engine/core/random.h"
#include "engine/core/timers.h"
#include "engine/core/tweens.h"
#include "engine/device/device.h"
#include "engine/display/display_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/store.h"
#include "engine/web/web_popup.h"

namespace engine {

struct EngineConfig {
  std::string dataDir;
  std::string assetsDir;
  bool headless = true;
  /// false: the web popup behaves as on a machine without a data connection.
  bool network = true;
};

/// Every platform service of one run, and the frame that drives them.
class Engine {
 public:
  explicit Engine(const EngineConfig& config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Game time in ms: frame number x 1000/30.
  double now() const { return frame_ * 1000.0 / 30.0; }
  long long frame() const { return frame_; }

  /// One frame: input (the web popup takes its touches first), the web popup's requests and
  /// finished loads, timers, tweens, sprites, frame listeners, one physics step and its
  /// contacts, then a queued scene change. Drawing is the backend's.
  void runFrame();

  /// A fresh owner id for a scene's registrations.
  OwnerId newOwner() { return nextOwner_++; }
  /// Timers, tweens, frame, touch and collision listeners still registered by an owner.
  int liveRegistrations(OwnerId owner) const;
  /// Cancels all of them.
  void cancelOwner(OwnerId owner);

  EventLog log;
  Assets assets;
  Random random;
  Timers timers;
  Tweens tweens;
  FrameListeners frameListeners;
  std::shared_ptr<Group> stage;
  Input input;
  Audio audio;
  Store store;
  Device device;
  PhysicsWorld physics;
  /// The in-app web popup, drawn above the stage. It outlives the scenes, which close it.
  std::unique_ptr<WebPopup> web;
  SceneManager scenes;

 private:
  void advanceSprites(DisplayObject& o);
  long long frame_ = 0;
  OwnerId nextOwner_ = 1;
};

}  // namespace engine
