/*
 * Writes device requests to the event log, then passes them to the output if one is set; quitting
 * only sets a flag for the run loop.
 */
#include "engine/device/device.h"

#include <chrono>

#include "engine/core/event_log.h"

namespace engine {

Device::Device(EventLog& log) : log_(log) {}
Device::~Device() = default;

void Device::vibrate() {
  log_.write("vibrate");
  if (out_) out_->vibrate();
}

void Device::openUrl(const std::string& url) {
  log_.write("url", {{"url", url}});
  if (out_) out_->openUrl(url);
}

void Device::quit() {
  // Repeated requests leave a single log entry.
  if (quit_) return;
  log_.write("quit");
  quit_ = true;
}

std::int64_t Device::clockSeconds(double gameMs) const {
  // 2026-01-01T00:00:00Z: the epoch of headless runs, so they are the same every time.
  constexpr std::int64_t kHeadlessEpoch = 1767225600;
  // Truncated to whole seconds: 1999 ms of game time adds 1.
  if (headless_) return kHeadlessEpoch + static_cast<std::int64_t>(gameMs / 1000.0);
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
