// The command line and the input script format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/options.h"
#include "engine/app/script.h"

using namespace engine;

namespace {
std::optional<RunOptions> parse(std::vector<std::string> args, std::string& err) {
  // argv[0] is the program's name by convention, so the real arguments start at index 1.
  args.insert(args.begin(), "pimlet-vossik");
  // The pointers refer to the strings inside args, so the insert has to come first: changing args
  // afterwards could leave them dangling.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  // A game of three worlds of 24 slots each, as the game hands it over.
  engine::GameIdentity game;
  // These limits are what make --world 4 an error in the cases below; levels likewise run to 24.
  game.worlds = 3;
  game.levels = 24;
  return parseCommandLine(static_cast<int>(argv.size()), argv.data(), err, game);
}
}  // namespace

TEST(CommandLine, ReadsEveryOption) {
  std::string err;
  auto o = parse({"--headless", "--data-dir", "D", "--assets", "A", "--data", "G", "--script", "S", "--events", "E", "--until", "3000",
                  "--start", "game1", "--world", "2", "--level", "12", "--seed", "-7", "--scale", "2"},
                 err);
  // Fatal, since the lines below dereference the result.
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "D");
  EXPECT_EQ(o->assetsDir, "A");
  EXPECT_EQ(o->gameDataDir, "G");
  EXPECT_EQ(o->scriptFile, "S");
  EXPECT_EQ(o->eventsFile, "E");
  EXPECT_EQ(*o->untilMs, 3000);
  EXPECT_EQ(o->startScene, "game1");
  EXPECT_EQ(*o->world, 2);
  EXPECT_EQ(*o->level, 12);
  // A single leading dash is accepted as part of a value, so negative seeds work, while
  // "--headless" after --data is refused as one.
  EXPECT_EQ(*o->seed, -7);
  EXPECT_EQ(*o->scale, 2);
}

TEST(CommandLine, RejectsBadOptionsWithOneClearLine) {
  // Each case pairs the arguments with a text the message must contain. Numbers must be plain and
  // whole: a plus sign, a space on either side, hex or a value beyond 64 bits is refused, not
  // trimmed or cut.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"--until"}, "option --until needs a value"},
      {{"--until", "soon"}, "--until"},
      {{"--world", "4"}, "--world"},
      {{"--level", "0"}, "--level"},
      {{"--scale", "2.5"}, "--scale"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--data"}, "option --data needs a value"},
      {{"--data", "--headless"}, "option --data needs a value"},
      {{"--until", "+100"}, "--until"},
      {{"--until", " 100"}, "--until"},
      {{"--until", "100 "}, "--until"},
      {{"--until", "0x64"}, "--until"},
      {{"--seed", "+7"}, "--seed"},
      {{"--seed", "99999999999999999999"}, "--seed"},
      {{"--world", "02 "}, "--world"},
  };
  for (const auto& [args, says] : cases) {
    std::string err;
    EXPECT_FALSE(parse(args, err)) << args[0];
    EXPECT_NE(err.find(says), std::string::npos) << err;
    // No line break, so the caller can print the message as a single line.
    EXPECT_EQ(err.find('\n'), std::string::npos) << err;
  }
}

TEST(Script, ReadsEveryCommandInTimeOrderAndATapEndsOneFrameLater) {
  std::string err;
  // The tap comes first in the text but must sort behind the four commands from 100 to 210. It
  // turns into a press and a lift, so eight commands give nine entries.
  auto s = parseScript(
      "# a walk to the chooser\n"
      "at 2000 tap 180 130\n"
      "at 100 down 3 10 20   # a finger\n"
      "at 150 move 3 12.5 20\n"
      "at 200 up 3 12.5 20\n"
      "at 210 cancel 4 1 1\n"
      "\n"
      "at 3000 shot menu.png\n"
      "at 3000 dump menu.json\n"
      "at 4000 quit\n",
      "walk.script", err);
  ASSERT_TRUE(s) << err;
  ASSERT_EQ(s->size(), 9u);
  EXPECT_EQ((*s)[0].touch.phase, TouchPhase::Began);
  EXPECT_EQ((*s)[0].touch.id, 3);
  EXPECT_DOUBLE_EQ((*s)[1].touch.x, 12.5);
  EXPECT_EQ((*s)[3].touch.phase, TouchPhase::Cancelled);
  EXPECT_EQ((*s)[4].ms, 2000);
  EXPECT_EQ((*s)[4].touch.phase, TouchPhase::Began);
  EXPECT_NEAR((*s)[5].ms, 2000 + 1000.0 / 30, 1e-9);
  EXPECT_EQ((*s)[5].touch.phase, TouchPhase::Ended);
  // Press and lift share an id, which makes them one finger.
  EXPECT_EQ((*s)[4].touch.id, (*s)[5].touch.id);
  // Shot and dump have the same time, 3000, and keep the order in which they were written.
  EXPECT_EQ((*s)[6].kind, ScriptCommand::Kind::Shot);
  EXPECT_EQ((*s)[6].file, "menu.png");
  EXPECT_EQ((*s)[7].kind, ScriptCommand::Kind::Dump);
  EXPECT_EQ((*s)[8].kind, ScriptCommand::Kind::Quit);
}

TEST(Script, NumbersAreDecimalInEveryPlainForm) {
  std::string err;
  // Also covers a Windows line end and a tab between words. The first tap lifts at about 43.3 ms,
  // after the second press at 20, so entry 1 is that second press.
  auto s = parseScript("at 10 tap -3.5 .25\r\nat 20\ttap 1e2 7.\n", "s.script", err);
  ASSERT_TRUE(s) << err;
  EXPECT_DOUBLE_EQ((*s)[0].touch.x, -3.5);
  EXPECT_DOUBLE_EQ((*s)[0].touch.y, 0.25);
  EXPECT_DOUBLE_EQ((*s)[1].touch.x, 100);  // the second tap goes down before the first lifts
  EXPECT_DOUBLE_EQ((*s)[1].touch.y, 7);
}

TEST(Script, AMalformedLineIsReportedWithItsFileAndLineNumber) {
  // Several of these, such as 0x1p4, nan, inf and +3, are numbers to strtod, so the script's
  // format is stricter than the C library's. The zero byte is joined on as a char, because a
  // string built from a plain literal would end there.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"at 10 tap 1\n", "tap"},
      {"tap 10 1 1\n", "at MS"},
      {"at -5 tap 1 1\n", "MS"},
      {"at 10 jump 1 1\n", "unknown command \"jump\""},
      {"at 10 down x 1 1\n", "ID"},
      {"at 10 tap 1 1e999\n", "tap"},
      {"at 10 shot\n", "shot FILE"},
      {"at 10 tap 0x1p4 5\n", "tap"},
      {"at 10 tap 10 nan\n", "tap"},
      {"at 10 tap 10 inf\n", "tap"},
      {"at 10 tap +3 5\n", "tap"},
      {"at 10 tap . 5\n", "tap"},
      {"at 10 tap 3e 5\n", "tap"},
      {"at 0x10 tap 3 5\n", "MS"},
      {"at +10 tap 3 5\n", "MS"},
      {"at 10 down 0x1 3 5\n", "ID"},
      {std::string("at 10 tap 10 10") + '\0' + "junk\n", "control character 0x00"},
      {"at 10 tap 10 10\x01\n", "control character 0x01"},
  };
  for (const auto& [text, says] : cases) {
    std::string err;
    // The comment line in front puts the bad line second, so the expected position is 2 and
    // comment lines must be counted too.
    EXPECT_FALSE(parseScript("# fine\n" + text, "s.script", err)) << text;
    EXPECT_EQ(err.rfind("s.script:2: ", 0), 0u) << err;
    EXPECT_NE(err.find(says), std::string::npos) << err;
  }
}
