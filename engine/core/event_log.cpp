/*
 * Builds each event as a JSON object, stamps it from the injected clock, writes it to the file if
 * one is open and then keeps it in memory.
 */
#include "engine/core/event_log.h"

#include <cmath>

namespace engine {

EventLog::EventLog() : now_([] { return 0.0; }) {}

EventLog::~EventLog() {
  if (file_) std::fclose(file_);
}

bool EventLog::open(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void EventLog::write(const std::string& ev, nlohmann::json fields) {
  nlohmann::json line = nlohmann::json::object();
  // The small addition keeps 99.9999999 from being floored to 99.
  line["t"] = static_cast<long long>(std::floor(now_() + 1e-6));
  line["ev"] = ev;
  for (auto& [k, v] : fields.items()) line[k] = v;
  if (file_) {
    const std::string text = line.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
  }
  events_.push_back(std::move(line));
}

}  // namespace engine
