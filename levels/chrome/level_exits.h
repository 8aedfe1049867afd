#pragma once

#include <functional>
#include <string>

namespace pv::levels {

/// The five ways out of a level scene. Each runs the scene's teardown first and then
/// changes to a redirect scene; only GoNext moves on to the next slot.
class LevelExits {
 public:
  LevelExits(std::function<void()> cleanStage, std::function<void(const std::string&)> changeScene, int& myLevel)
      : cleanStage_(std::move(cleanStage)), change_(std::move(changeScene)), myLevel_(myLevel) {}

  void GoMenu() { leave(false, "redirmenu"); }
  void GoNext() { leave(true, "redir1"); }
  void GoRetry() { leave(false, "redir1"); }
  void PauseGoMenu() { leave(false, "redirmenu"); }
  void PauseRetry() { leave(false, "redir1"); }

  /// Whether an exit was taken; a second one in the same visit does nothing.
  bool left() const { return left_; }

 private:
  void leave(bool next, const char* scene) {
    if (left_) return;
    left_ = true;
    cleanStage_();
    if (next) myLevel_ += 1;
    change_(scene);
  }
  std::function<void()> cleanStage_;
  std::function<void(const std::string&)> change_;
  int& myLevel_;
  bool left_ = false;
};

}  // namespace pv::levels
