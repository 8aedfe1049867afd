#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/tweens.h"
#include "engine/display/display_object.h"

namespace engine {

class Engine;
class Scene;

/// Changes scene by name with a cross-fade. A change is queued and applied between frames:
/// every touch in progress ends, the new scene is built and put into the view at alpha 0,
/// the old scene's group stops taking touches, both fade over kCrossFadeMs, and then the
/// old group is removed with everything in it.
class SceneManager {
 public:
  /// The cross-fade: short enough not to hold up play, long enough to read as a fade.
  static constexpr double kCrossFadeMs = 300;
  using Factory = std::function<std::unique_ptr<Scene>(Engine&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void add(const std::string& name, Factory factory);
  bool has(const std::string& name) const { return factories_.count(name) > 0; }

  /// The view group that holds the current scene.
  const std::shared_ptr<Group>& view() const { return view_; }
  /// Queues a change. From now on the current scene takes no touches: every touch in
  /// progress ends at once, so a second finger lifting in the same frame cannot act on a
  /// scene that is leaving. A change to a scene that does not exist gives them back.
  void gotoScene(const std::string& name);
  /// Applies a queued change; the run loop calls it between frames.
  void applyPending();

  const std::string& currentName() const { return currentName_; }
  Scene* current() const { return current_.get(); }
  /// How many times an outgoing scene left timers, tweens or listeners behind.
  int leftoverReports() const { return leftovers_; }

 private:
  void finishFade();
  Engine& engine_;
  std::shared_ptr<Group> view_;
  std::map<std::string, Factory> factories_;
  std::string pending_;
  bool hasPending_ = false;
  bool leavingWasTouchable_ = true;
  std::unique_ptr<Scene> current_, outgoing_;
  std::string currentName_;
  TweenHandle fadeOut_, fadeIn_;
  int leftovers_ = 0;
};

}  // namespace engine
