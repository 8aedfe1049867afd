// settings.json: hosts are host names with an optional port, and every fault is reported
// with the default kept.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/settings.h"
#include "tests/support/headless_game.h"

using pvtest::TempDir;

// The first test runs isPlainHost over a table of good and bad hosts; the second writes a
// settings.json with one good and two faulty entries and loads it with loadSettings. Together they
// pin down the host rule and what a faulty entry costs: one line on stderr and its default kept,
// while the good entry beside it is still read.
TEST(Settings, AHostIsAHostNameWithAnOptionalPort) {
  const std::pair<const char*, bool> cases[] = {
      {"www.facebook.com", true}, {"localhost", true}, {"localhost:8080", true}, {"a-b.c9.example", true},
      {"127.0.0.1:1", true},      {"x.com:65535", true},
      {"", false},                {"a..b", false},     {"a-", false},           {"-a", false},
      {".a", false},              {"a.", false},       {"a.-b", false},         {"x.com:99999999999999", false},
      {"x.com:65536", false},     {"x.com:0", false},  {"x.com:", false},       {":80", false},
      {"x.com:8:8", false},       {"x.com:+80", false}, {"a_b.com", false},     {"a b", false},
      {"user@x.com", false},      {"x.com/path", false},
  };
  for (const auto& [host, ok] : cases) EXPECT_EQ(pv::isPlainHost(host), ok) << host;
  // A label may have 63 characters, the DNS limit, so these two hosts sit on either side of it.
  EXPECT_TRUE(pv::isPlainHost(std::string(63, 'a') + ".com"));
  EXPECT_FALSE(pv::isPlainHost(std::string(64, 'a') + ".com"));
}

TEST(Settings, BadHostsAndUnknownKeysAreReportedAndTheDefaultsKept) {
  TempDir dir;
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // loadSettings reads it.
  std::ofstream(dir.path() + "/settings.json")
      << R"({"socialhost": "evil.example", "storeHost": "a..b", "makerHost": "maker.example:8080"})";
  ::testing::internal::CaptureStderr();
  const pv::Settings s = pv::loadSettings(dir.path());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("unknown setting \"socialhost\""), std::string::npos) << err;
  EXPECT_NE(err.find("storeHost: must be a host name"), std::string::npos) << err;
  // Two faults give exactly two lines, so the valid makerHost adds none.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_EQ(s.socialHost, pv::Settings().socialHost);
  EXPECT_EQ(s.storeHost, pv::Settings().storeHost);
  EXPECT_EQ(s.makerHost, "maker.example:8080");
}
