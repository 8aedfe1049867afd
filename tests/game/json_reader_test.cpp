// The one reader of the game's data files: every fault names the file and the field.
#include <gtest/gtest.h>

#include "game/json_reader.h"

namespace {

struct Fault {
  const char* text;
  // Compared as a prefix, so a case may stop early, as those do that end in "not JSON:" before the
  // parser's own wording.
  const char* message;
};

TEST(JsonReader, AnUnreadableNumberIsANamedFaultNotAnAbort) {
  // 1e400 is valid JSON grammar but beyond the largest double, about 1.8e308. The path counts
  // array items from 0, so the second vossik is [1]. Text that breaks off is blamed on the last
  // key begun, and empty text on "(top)".
  const Fault faults[] = {
      {R"({"banana": {"x": 1e400}})", "f.json: banana.x: not JSON: number overflow"},
      {R"({"vossiks": [{"x": 1}, {"x": -1e999}]})", "f.json: vossiks[1].x: not JSON: number overflow"},
      {R"({"a": )", "f.json: a: not JSON:"},
      {"", "f.json: (top): not JSON:"},
  };
  for (const Fault& f : faults) {
    std::string error;
    EXPECT_FALSE(pv::parseJson(f.text, "f.json", error)) << f.text;
    EXPECT_EQ(error.rfind(f.message, 0), 0u) << f.text << " gave: " << error;
  }
}

TEST(JsonReader, EachNumberIsCheckedAgainstItsFieldsRange) {
  const Fault faults[] = {
      {R"({"x": 200000})", "f.json: x: 200000 is out of range (-20000 to 20000)"},
      {R"({"x": 1e300})", "f.json: x: 1e+300 is out of range (-20000 to 20000)"},
      {R"({"n": 2147483647})", "f.json: n: 2147483647 is out of range (0 to 1000000)"},
      {R"({"n": -2147483648})", "f.json: n: -2147483648 is out of range (0 to 1000000)"},
      {R"({"x": "NaN"})", "f.json: x: is not a number"},
      {R"({"x": "left"})", "f.json: x: is not a number"},
      {R"({"n": 2.5})", "f.json: n: is not a whole number"},
      {R"({"n": -1})", "f.json: n: -1 is out of range"},
      {R"({"x": 1, "typo": 2})", "f.json: typo: is not a field of this record"},
      {R"({})", "f.json: x: missing"},
  };
  for (const Fault& f : faults) {
    std::string error;
    const auto doc = pv::parseJson(f.text, "f.json", error);
    // These texts all parse, so the faults below come from the reader. The ASSERT also guards the
    // dereferences of doc that follow.
    ASSERT_TRUE(doc) << error;
    pv::JsonReader r("f.json", error);
    double x = 0;
    int n = 0;
    r.onlyKeys(*doc, "", {"x", "n"});
    // The last argument says whether the field is required. Making x optional when n is present
    // lets {"n": 2.5} report n and not a missing x, while {} still reports x.
    r.number(*doc, "", "x", x, pv::ranges::kPosition, !doc->contains("n"));
    // 2147483647 fits an int, so it is the field's own limit of 1000000 that refuses it.
    r.whole(*doc, "", "n", n, pv::ranges::kCounter, false);
    EXPECT_FALSE(r.ok()) << f.text;
    EXPECT_EQ(error.rfind(f.message, 0), 0u) << f.text << " gave: " << error;
  }
  // A valid record with a fresh error string and reader, as the counterpart to the faults.
  std::string error;
  const auto doc = pv::parseJson(R"({"x": -250.5, "n": 12})", "f.json", error);
  pv::JsonReader r("f.json", error);
  double x = 0;
  int n = 0;
  r.number(*doc, "", "x", x, pv::ranges::kPosition, true);
  r.whole(*doc, "", "n", n, pv::ranges::kCounter, true);
  EXPECT_TRUE(r.ok()) << error;
  EXPECT_DOUBLE_EQ(x, -250.5);
  EXPECT_EQ(n, 12);
}

}  // namespace

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game/settings.h"
#include "tests/support/headless_game.h"

namespace {

TEST(SettingsFile, AFaultyHostKeepsItsDefaultAndTheOthersApply) {
  pvtest::TempDir dir;
  std::ofstream(dir.path() + "/settings.json") << R"({"socialHost": "social.example.org", "storeHost": "bad host/"})";
  const pv::Settings s = pv::loadSettings(dir.path());
  EXPECT_EQ(s.socialHost, "social.example.org");
  // Compared with a default Settings object, so changing the default does not break the test.
  EXPECT_EQ(s.storeHost, pv::Settings{}.storeHost);
}

TEST(SettingsFile, AnUnreadableFileGivesTheDefaults) {
  pvtest::TempDir dir;
  std::ofstream(dir.path() + "/settings.json") << R"({"socialHost": 1e400})";
  const pv::Settings s = pv::loadSettings(dir.path());
  // The overflowing number makes the whole file unreadable, not just its field.
  EXPECT_EQ(s.socialHost, pv::Settings{}.socialHost);
}

}  // namespace
