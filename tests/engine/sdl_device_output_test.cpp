/*
 * Checks which addresses the device output accepts as web pages, that a refusal is reported in one
 * line, and that vibrating without hardware stays silent.
 */
#include "engine/device/sdl_device_output.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using engine::SdlDeviceOutput;

TEST(SdlDeviceOutput, OnlyWebPagesAreHandedToTheDesktop) {
  // The scheme may be in capitals but must be exactly http or https with something after it.
  // Spaces and newlines are refused wherever they stand.
  const std::pair<const char*, bool> cases[] = {
      {"http://example.com", true},
      {"https://example.com/games?id=3&x=y", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"example.com", false},
      {"", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"-https://example.com", false},
      {"httpsx://example.com", false},
  };
  for (const auto& [url, web] : cases) EXPECT_EQ(SdlDeviceOutput::isWebUrl(url), web) << url;
}

TEST(SdlDeviceOutput, RefusedUrlIsOneLineOnStderr) {
  SdlDeviceOutput device;
  // The second address contains a newline, which must not split the report in two.
  for (const char* url : {"file:///etc/passwd", "x\ny"}) {
    ::testing::internal::CaptureStderr();
    device.openUrl(url);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("not opening"), std::string::npos) << err;
  }
}

TEST(SdlDeviceOutput, VibrateWithoutAHapticDeviceDoesNothing) {
  ::testing::internal::CaptureStderr();
  {
    // The inner block destroys the device before the capture ends, so output from its destructor
    // would count too.
    SdlDeviceOutput device;
    device.vibrate();
    device.vibrate();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
