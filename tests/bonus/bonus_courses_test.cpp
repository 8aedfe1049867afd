// The nine course files: each reads cleanly and keeps to its course's row of logs,
// openings, bananas and finish line; a faulty file is named with its field.
#include <gtest/gtest.h>

#include <fstream>

#include "bonus/course.h"
#include "tests/bonus/bonus_test_support.h"

namespace {

using pv::bonus::BonusLayout;
using pv::bonus::CourseLog;

// Checks the course reader from both sides. A parameterised test reads each of the nine course
// files and holds its logs, bananas and finish line against one row of a table. The other tests
// write faulty courses to a temporary folder: two loops look for the offending field in the
// reader's error text, and the last test starts a whole run on a broken course to see that it is
// reported and replaced by a playable one.
struct Row {
  int world, slot;
  int flatLong, slantedLong, shortLogs;
  double minX, maxX, minGap, maxGap;
  double finishY;
};

// world, slot: flat and slanted LongLogs, ShortLogs, banana x range, gaps, finish line
const Row kRows[] = {
    {1, 6, 0, 0, 0, 80, 400, 70, 250, -4320},   {1, 12, 11, 0, 0, 50, 390, 70, 500, -6670},
    {1, 18, 11, 4, 2, 50, 400, 80, 450, -5960}, {2, 6, 9, 0, 0, 40, 400, 70, 300, -4690},
    {2, 12, 12, 2, 3, 60, 420, 90, 720, -7500}, {2, 18, 9, 3, 8, 50, 440, 70, 700, -7590},
    {3, 6, 10, 0, 0, 40, 460, 60, 650, -6030},  {3, 12, 8, 3, 9, 60, 420, 80, 700, -6970},
    {3, 18, 17, 2, 6, 40, 440, 60, 940, -7540},
};

// The fixture is empty and only carries a Row into TEST_P. Each row becomes a test of its own, so
// a failed ASSERT in one course doesn't keep the others from being checked.
class BonusCourseRow : public ::testing::TestWithParam<Row> {};

TEST_P(BonusCourseRow, ReadsAndKeepsToItsRow) {
  const Row r = GetParam();
  std::string error;
  const auto c = pv::bonus::readCourse(pv::bonus::courseFile(r.world, r.slot), error);
  // This has to be an ASSERT, because everything below reads through c.
  ASSERT_TRUE(c) << error;
  int flat = 0, slanted = 0, shorts = 0;
  for (const CourseLog& l : c->logs) {
    // The kind is tested before the rotation: a ShortLog lies at 90 and would otherwise be counted
    // as slanted.
    if (l.kind == CourseLog::Kind::ShortLog) ++shorts;
    else if (l.rotation == 0) ++flat;
    else ++slanted;
    if (l.kind == CourseLog::Kind::LongLog) {
      EXPECT_GE(l.x, -250);
      EXPECT_LE(l.x, 680);
    }
  }
  EXPECT_EQ(flat, r.flatLong);
  EXPECT_EQ(slanted, r.slantedLong);
  EXPECT_EQ(shorts, r.shortLogs);
  // A wrong count stops the test here, before bananas[0] is read from a list that may be empty.
  ASSERT_EQ(c->bananas.size(), 40u);
  EXPECT_EQ(c->bananas[0].y, 60);
  for (size_t i = 0; i < c->bananas.size(); ++i) {
    EXPECT_GE(c->bananas[i].x, r.minX) << "banana " << i + 1;
    EXPECT_LE(c->bananas[i].x, r.maxX) << "banana " << i + 1;
    // The first banana has no predecessor, and i - 1 would wrap round to a huge index.
    if (i == 0) continue;
    // y falls along the course, so the earlier y minus the later one is positive: 60 followed by
    // -40 gives a gap of 100. As each minGap in the table is above zero, this also proves that the
    // bananas are stored in flying order.
    const double gap = c->bananas[i - 1].y - c->bananas[i].y;
    EXPECT_GE(gap, r.minGap) << "banana " << i + 1;
    EXPECT_LE(gap, r.maxGap) << "banana " << i + 1;
  }
  EXPECT_EQ(c->finishLineY(), r.finishY);
}

// The generated names, such as World1Slot6, must be unique and hold only letters, digits or
// underscores. A second row for the same world and slot would clash.
INSTANTIATE_TEST_SUITE_P(Courses, BonusCourseRow, ::testing::ValuesIn(kRows), [](const auto& p) {
  return "World" + std::to_string(p.param.world) + "Slot" + std::to_string(p.param.slot);
});

TEST(BonusCourseFile, AFaultyFileIsNamedWithItsField) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Builds a valid list of forty points, all at x 240, with y going from 60 down to 60 - 3900 =
  // -3840. The comma goes in front of each point but the first, since JSON allows none at the end.
  const std::string forty = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += (i ? "," : "") + std::string("{\"x\": 240, \"y\": ") + std::to_string(60 - 100 * i) + "}";
    return s;
  }();
  // Field paths count from 0, as in every data file of the game.
  const Case cases[] = {
      {"{\"bananas\": [", "bananas: not JSON"},
      {"[]", "(top): is not an object"},
      {"{\"logs\": []}", "bananas: missing"},
      {"{\"bananas\": [{\"x\": 1, \"y\": 60}]}", "bananas: has 1 points, a course has 40"},
      {"{\"bananas\": [{\"x\": \"left\", \"y\": 60}]}", "bananas[0].x: is not a number"},
      {"{\"bananas\": [{\"x\": 1, \"y\": 60, \"z\": 0}]}", "bananas[0].z: is not a field of a course"},
      {"{\"bananaz\": []}", "bananaz: is not a field of a course"},
      {"{\"bananas\": [], \"logs\": [{\"kind\": \"Twig\", \"x\": 0, \"y\": 0}]}", "logs[0].kind: is neither"},
      {"{\"bananas\": [], \"logs\": [{\"kind\": \"LongLog\", \"y\": 0}]}", "logs[0].x: missing"},
      {"{\"bananas\": [], \"logs\": [{\"kind\": 3, \"x\": 0, \"y\": 0}]}", "logs[0].kind: is not a text"},
      {"{\"bananas\": {}}", "bananas: is not a list"},
      {"{\"bananas\": [7]}", "bananas[0]: is not an object"},
      // numbers that no course can hold
      {"{\"bananas\": [{\"x\": 240, \"y\": 60}, {\"x\": 240, \"y\": 1e400}]}",
       "bananas[1].y: not JSON: number overflow"},
      {"{\"bananas\": [{\"x\": \"NaN\", \"y\": 60}]}", "bananas[0].x: is not a number"},
      {"{\"bananas\": [{\"x\": NaN, \"y\": 60}]}", "bananas[0].x: not JSON"},
      {"{\"bananas\": [{\"x\": 240, \"y\": 60}], \"logs\": [{\"kind\": \"ShortLog\", \"x\": 0, \"y\": 0, "
       "\"rotation\": \"Infinity\"}]}",
       "logs[0].rotation: is not a number"},
      {"{\"bananas\": [{\"x\": 5000, \"y\": 60}]}", "bananas[0].x: 5000 is out of range (-480 to 960)"},
      {"{\"bananas\": [{\"x\": 240, \"y\": -1e9}]}", "bananas[0].y: -1000000000 is out of range (-100000 to 1000)"},
      {"{\"bananas\": [], \"logs\": [{\"kind\": \"LongLog\", \"x\": -481, \"y\": 0}]}",
       "logs[0].x: -481 is out of range"},
      {"{\"bananas\": [], \"logs\": [{\"kind\": \"LongLog\", \"x\": 0, \"y\": 0, \"rotation\": 1e300}]}",
       "logs[0].rotation: 1e+300 is out of range"},
  };
  pvtest::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string file = dir.path() + "/course06.json";
    // The unnamed stream is destroyed at the end of this statement, which closes the file, so
    // readCourse finds the full text. Opening it also empties the file left by the previous case.
    std::ofstream(file) << c.text;
    std::string error;
    EXPECT_FALSE(pv::bonus::readCourse(file, error));
    // The error must name the file as well as the field, so the path with its colon is looked for
    // separately from the field text.
    EXPECT_NE(error.find(file + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // the form's own rules
  const Case rules[] = {
      {"{\"bananas\": [BANANAS], \"logs\": [{\"kind\": \"LongLog\", \"x\": 0, \"y\": 0, \"rotation\": 30}]}",
       "logs[0].rotation: a LongLog lies at 0, 45 or -45"},
      {"{\"bananas\": [BANANAS], \"logs\": [{\"kind\": \"ShortLog\", \"x\": 0, \"y\": 0, \"rotation\": 0}]}",
       "logs[0].rotation: a ShortLog always lies at 90"},
  };
  for (const Case& c : rules) {
    std::string text = c.text;
    // The search is case-sensitive, so it passes over the "bananas" key and finds the placeholder,
    // whose length is 7. A full list is needed because a wrong number of bananas is an error too
    // and could be reported in place of the rotation. A case without the placeholder would make
    // replace throw.
    text.replace(text.find("BANANAS"), 7, forty);
    const std::string file = dir.path() + "/course12.json";
    std::ofstream(file) << text;
    std::string error;
    EXPECT_FALSE(pv::bonus::readCourse(file, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// The run is given a course with one banana for world 3, slot 18. Capturing has to begin before
// the run is constructed, as the error is expected during its start. Finding forty bananas
// afterwards proves that the broken course was not the one loaded, and the scene name shows that
// the game still went to world 3's rocket scene.
TEST(BonusCourseFile, AMissingCourseIsReportedAndThePracticeCourseFlown) {
  pvtest::TempDir dir;
  pvtest::TestCourse broken;
  broken.bananas = {{240, 60}};
  testing::internal::CaptureStderr();
  pvtest::BonusRun run(dir, 3, 18, &broken);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("course18.json: bananas: has 1 points"), std::string::npos) << err;
  EXPECT_EQ(run.named("banana").size(), 40u);
  EXPECT_EQ(run.game().sceneName(), "fire3");
}

}  // namespace
