#pragma once

#include <string>

#include "engine/device/device.h"

struct _SDL_Haptic;

namespace engine {

/// The real device in a window: rumble through SDL haptics when the machine has a haptic
/// device (nothing otherwise), and web pages opened by the desktop's URL opener.
class SdlDeviceOutput : public DeviceOutput {
 public:
  SdlDeviceOutput();
  ~SdlDeviceOutput() override;
  SdlDeviceOutput(const SdlDeviceOutput&) = delete;
  SdlDeviceOutput& operator=(const SdlDeviceOutput&) = delete;

  /// A rumble at half strength for 100 ms; nothing without a haptic device.
  void vibrate() override;
  /// Only http:// and https:// pages are handed on (no shell involved); anything else is
  /// refused with one line on stderr.
  void openUrl(const std::string& url) override;

  /// Whether URL is a web page we hand to the desktop: http:// or https:// with something
  /// after it, and no spaces or control characters.
  static bool isWebUrl(const std::string& url);

 private:
  _SDL_Haptic* haptic_ = nullptr;
  bool ownsHapticSubsystem_ = false;
};

}  // namespace engine
