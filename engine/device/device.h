#pragma once

#include <cstdint>
#include <string>

namespace engine {

class EventLog;

/// What the device really does: SDL haptics and the desktop's URL opener in a window,
/// nothing in headless runs.
class DeviceOutput {
 public:
  virtual ~DeviceOutput() = default;
  virtual void vibrate() {}
  virtual void openUrl(const std::string& url) {}
};

/// Device services. Every vibration, opened URL and quit is written to the event log,
/// whatever the output does with it.
class Device {
 public:
  explicit Device(EventLog& log);
  ~Device();
  void setOutput(DeviceOutput* out) { out_ = out; }

  void vibrate();
  void openUrl(const std::string& url);
  /// Asks the run loop to end after this frame.
  void quit();
  bool quitRequested() const { return quit_; }
  /// Nothing to hide on a desktop.
  void hideStatusBar() {}
  void enableMultitouch() {}

  /// The clock in whole seconds that seeds the random generator: the real clock, or a fixed
  /// epoch plus game time in headless runs.
  std::int64_t clockSeconds(double gameMs) const;
  void setHeadlessClock(bool headless) { headless_ = headless; }
  void setSeedOverride(std::int64_t seed) { seedOverride_ = seed; hasSeed_ = true; }
  bool hasSeedOverride() const { return hasSeed_; }
  std::int64_t seedOverride() const { return seedOverride_; }

 private:
  EventLog& log_;
  DeviceOutput* out_ = nullptr;
  bool quit_ = false;
  bool headless_ = true;
  bool hasSeed_ = false;
  std::int64_t seedOverride_ = 0;
};

}  // namespace engine
