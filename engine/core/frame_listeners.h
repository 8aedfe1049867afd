#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/frame.h"

namespace engine {

struct ListenerHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

/// Listeners called once per frame with the game time in ms, in the order they were added.
/// A listener added while the others run starts on the next frame.
template <typename... Args>
class ListenerList {
 public:
  using Fn = std::function<void(Args...)>;
  ListenerHandle add(Fn fn, OwnerId owner) {
    const std::uint64_t id = nextId_++;
    items_.emplace(id, Item{std::move(fn), owner});
    return ListenerHandle{id};
  }
  void remove(ListenerHandle& h) {
    if (h.id) items_.erase(h.id);
    h.id = 0;
  }
  bool active(ListenerHandle h) const { return h.id && items_.count(h.id) > 0; }
  void removeOwner(OwnerId owner) {
    std::erase_if(items_, [owner](const auto& kv) { return kv.second.owner == owner; });
  }
  int countOwner(OwnerId owner) const {
    int n = 0;
    for (const auto& kv : items_) n += kv.second.owner == owner;
    return n;
  }
  int count() const { return static_cast<int>(items_.size()); }
  /// Calls every listener that was present when the call began.
  void call(Args... args) {
    if (items_.empty()) return;
    const std::uint64_t last = nextId_;
    for (auto it = items_.begin(); it != items_.end();) {
      if (it->first >= last) break;
      const std::uint64_t id = it->first;
      Fn fn = it->second.fn;  // a listener may remove itself
      fn(args...);
      it = items_.upper_bound(id);
    }
  }

 private:
  struct Item {
    Fn fn;
    OwnerId owner;
  };
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, Item> items_;
};

using FrameListeners = ListenerList<double>;

}  // namespace engine
