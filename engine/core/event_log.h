#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// The event log: one JSON line per thing a player would see or hear happen (a scene built,
/// a sound, a store write, a vibration...), each stamped with the game time in whole ms.
/// Written to a file when one is given, and always kept in memory for tests.
class EventLog {
 public:
  EventLog();
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  /// Opens FILE for writing; false (and nothing written) when it cannot be opened.
  bool open(const std::string& path);
  void setClock(std::function<double()> nowMs) { now_ = std::move(nowMs); }

  /// Appends {"t": now, "ev": ev, ...fields}.
  void write(const std::string& ev, nlohmann::json fields = nlohmann::json::object());

  const std::vector<nlohmann::json>& events() const { return events_; }
  void clear() { events_.clear(); }

 private:
  std::FILE* file_ = nullptr;
  std::function<double()> now_;
  std::vector<nlohmann::json> events_;
};

}  // namespace engine
