/*
 * Runs the key-value store against real SQLite files in a temporary folder. Values are set in a
 * box, saved, and read back by a new store or by a raw connection that sees what reached the disk.
 * Other tests prepare the file first, with SQL or plain bytes, and check what opening it does.
 * Inner scopes close one store or connection before the next opens the same file. The number and
 * wording of lines on stderr are part of what is tested, so output is captured around the calls
 * that may report.
 */
#include "engine/store/store.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/event_log.h"
#include "tests/engine/temp_folder.h"

namespace {

using engine::Box;
using engine::EventLog;
using engine::Store;
using engine::StoreValue;
namespace fs = std::filesystem;

// Used to seed a box by hand. Its columns, types and NOT NULL flags match what
// FileHoldsOneTableKvAsAnyoneCanRead reads from a file the store made, so a change of schema has
// to be made in both places.
constexpr const char* kContractTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('bool', 'int')), "
    "value INTEGER NOT NULL)";

/// A connection of our own to a box file, as a tester's sqlite3 shell would have.
class RawDb {
 public:
  explicit RawDb(const std::string& path) {
    // This is an EXPECT because the ASSERT macros return from the function, which a constructor
    // does not allow. sqlite3_open creates the file if it is missing, which the seeding tests rely
    // on.
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK) << path;
    // With no busy timeout, a statement that meets a lock fails at once with SQLITE_BUSY instead
    // of waiting.
    sqlite3_busy_timeout(db_, 0);
  }
  ~RawDb() { sqlite3_close(db_); }
  int exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
  // A failed ASSERT leaves only this helper: the test is marked as failed but its body carries on
  // with the next statement.
  void must(const std::string& sql) { ASSERT_EQ(exec(sql), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db_); }
  /// Leaves the -wal behind when this connection closes, as a crash would.
  void leaveWalOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }
  /// Every row, each column as text ("NULL" for null), columns joined by '|'.
  std::vector<std::string> rows(const std::string& sql) {
    std::vector<std::string> out;
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db_);
    // When the prepare fails, s stays null, so the loop is skipped and the result is empty.
    // Finalizing a null statement does nothing.
    while (s && sqlite3_step(s) == SQLITE_ROW) {
      std::string row;
      for (int i = 0; i < sqlite3_column_count(s); ++i) {
        const unsigned char* t = sqlite3_column_text(s, i);
        row += (i ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "NULL");
      }
      out.push_back(row);
    }
    sqlite3_finalize(s);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
};

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, so comparing with bytes that are not
  // empty also proves that the file exists.
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
std::string randomBytes(std::size_t n, unsigned seed) {
  // The C++ standard fixes the sequence of mt19937, so a given seed makes the same "random" file
  // on every run and machine.
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(gen() & 0xff);
  return s;
}

// GoogleTest builds a new fixture for each test, so folder and event log start empty. Stores are
// locals of the test body and are therefore destroyed before the log and folder they use.
class StoreTest : public ::testing::Test {
 protected:
  pvtest::TempFolder folder_;
  EventLog log_;
  std::string dir() const { return folder_.path().string(); }
  std::string scoresPath() const { return folder_.file("scores.sqlite"); }
};

TEST_F(StoreTest, ValuesSurviveReopenWithTheirKind) {
  // The values sit on the edges of the format. 9007199254740993 is 2^53 + 1, which a double cannot
  // hold, so a detour through floating point would return a number one lower. The quoted key would
  // break a statement that was built by pasting keys into SQL.
  const std::vector<std::pair<std::string, StoreValue>> values = {
      {"soundOn", true},        {"musicOn", false},       {"zero", 0LL},
      {"w1-l03", 3200LL},       {"negative", -42LL},      {"large", 9'007'199'254'740'993LL},
      {"max", LLONG_MAX},       {"min", LLONG_MIN},       {"key with 'quotes'; DROP TABLE kv;--", 7LL},
  };
  {
    Store store(dir(), log_);
    Box& box = store.box("scores");
    for (const auto& [k, v] : values) box.set(k, v);
    ASSERT_TRUE(box.save());
  }
  // The first store is closed by now, so what this one answers comes from the file and not from
  // memory.
  Store store(dir(), log_);
  Box& box = store.box("scores");
  EXPECT_TRUE(box.onDisk());
  for (const auto& [k, v] : values) {
    ASSERT_TRUE(box.get(k).has_value()) << k;
    EXPECT_EQ(*box.get(k), v) << k;  // same alternative and same value
  }
  EXPECT_FALSE(box.get("never set").has_value());
  EXPECT_TRUE(box.getBool("soundOn", false));
  EXPECT_EQ(box.getInt("negative", 0), -42);
  // A key of the other kind answers with the fallback.
  EXPECT_EQ(box.getInt("soundOn", 5), 5);
  // The stored value is the integer 0. Converting it would give false, so getting true shows that
  // the fallback was used.
  EXPECT_TRUE(box.getBool("zero", true));
}

TEST_F(StoreTest, FileHoldsOneTableKvAsAnyoneCanRead) {
  {
    Store store(dir(), log_);
    Box& box = store.box("scores");
    box.set("on", true);
    box.set("off", false);
    box.set("best", -15LL);
    ASSERT_TRUE(box.save());
  }
  ASSERT_TRUE(fs::is_regular_file(scoresPath()));
  RawDb raw(scoresPath());
  EXPECT_EQ(raw.rows("SELECT type, name FROM sqlite_master WHERE type = 'table'"),
            (std::vector<std::string>{"table|kv"}));
  // The key column shows notnull 0 beside pk 1 because SQLite does not imply NOT NULL for a TEXT
  // primary key.
  EXPECT_EQ(raw.rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('kv') ORDER BY cid"),
            (std::vector<std::string>{"key|TEXT|0|1", "kind|TEXT|1|0", "value|INTEGER|1|0"}));
  EXPECT_EQ(raw.rows("SELECT key, kind, value, typeof(value) FROM kv ORDER BY key"),
            (std::vector<std::string>{"best|int|-15|integer", "off|bool|0|integer", "on|bool|1|integer"}));
  // The table refuses a kind other than bool and int.
  EXPECT_NE(raw.exec("INSERT INTO kv VALUES ('x', 'float', 1)"), SQLITE_OK);
}

TEST_F(StoreTest, BoxSeededThroughSqlIsRead) {
  {
    RawDb raw(scoresPath());
    raw.must(kContractTable);
    raw.must("INSERT INTO kv VALUES ('w1-l01', 'bool', 1), ('w1-l02', 'bool', 0), ('best', 'int', 123456)");
  }
  Store store(dir(), log_);
  Box& box = store.box("scores");
  // The comparison covers the kind as well as the number: a 1 stored as 'bool' has to come back as
  // true, not as the integer 1.
  EXPECT_EQ(box.get("w1-l01"), StoreValue(true));
  EXPECT_EQ(box.get("w1-l02"), StoreValue(false));
  EXPECT_EQ(box.get("best"), StoreValue(123456LL));
  // A save leaves the seeded rows that were not written alone.
  box.set("best", 7LL);
  ASSERT_TRUE(box.save());
  RawDb raw(scoresPath());
  EXPECT_EQ(raw.rows("SELECT key, value FROM kv ORDER BY key"),
            (std::vector<std::string>{"best|7", "w1-l01|1", "w1-l02|0"}));
}

TEST_F(StoreTest, OnlySaveWritesAndPendingWritesAreDroppedWithTheBox) {
  {
    Store store(dir(), log_);
    Box& box = store.box("scores");
    box.set("saved", 1LL);
    ASSERT_TRUE(box.save());
    box.set("saved", 2LL);
    box.set("unsaved", true);
    // Memory answers at once...
    EXPECT_EQ(box.getInt("saved", 0), 2);
    EXPECT_TRUE(box.getBool("unsaved", false));
    // ...while the file still holds the last save.
    RawDb raw(scoresPath());
    EXPECT_EQ(raw.rows("SELECT key, value FROM kv"), (std::vector<std::string>{"saved|1"}));
  }
  Store store(dir(), log_);
  EXPECT_EQ(store.box("scores").getInt("saved", 0), 1);
  EXPECT_FALSE(store.box("scores").get("unsaved").has_value());
}

TEST_F(StoreTest, BoxesAreSeparateFilesAndOpenedOnce) {
  Store store(dir(), log_);
  Box& scores = store.box("scores");
  scores.set("a", 1LL);
  // Asking again returns the same object, so references stay usable and the unsaved "a" is visible
  // through the second call.
  EXPECT_EQ(&store.box("scores"), &scores);
  EXPECT_EQ(store.box("scores").getInt("a", 0), 1);
  Box& settings = store.box("settings");
  EXPECT_FALSE(settings.get("a").has_value());
  settings.set("a", false);
  ASSERT_TRUE(settings.save());
  EXPECT_TRUE(fs::is_regular_file(folder_.file("settings.sqlite")));
  // The count is 0 and not an error: opening a box already creates its table, while "a" was set in
  // scores but never saved. Saving settings must not save scores too.
  EXPECT_EQ(RawDb(scoresPath()).rows("SELECT count(*) FROM kv"), (std::vector<std::string>{"0"}));
}

TEST_F(StoreTest, FailedSaveWritesNoneOfItsValuesAndKeepsThemPending) {
  Store store(dir(), log_);
  Box& box = store.box("scores");
  box.set("before", 1LL);
  ASSERT_TRUE(box.save());

  // The second of the two writes fails half way through the save.
  RawDb raw(scoresPath());
  // RAISE(ABORT) undoes the failing statement but keeps earlier ones of the same transaction. The
  // file can therefore only be unchanged below if the save rolls back as a whole.
  raw.must("CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'b' BEGIN SELECT RAISE(ABORT, 'full'); END");
  box.set("a", 10LL);
  box.set("b", 20LL);
  box.set("before", 2LL);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(box.save());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("scores"), std::string::npos) << err;
  EXPECT_EQ(raw.rows("SELECT key, value FROM kv ORDER BY key"), (std::vector<std::string>{"before|1"}));
  // A failed save does not take back what is in memory: the box still answers with the new value.
  EXPECT_EQ(box.getInt("a", 0), 10);

  // Once the file takes writes again, the next save writes everything still pending.
  raw.must("DROP TRIGGER refuse");
  EXPECT_TRUE(box.save());
  EXPECT_EQ(raw.rows("SELECT key, value FROM kv ORDER BY key"),
            (std::vector<std::string>{"a|10", "b|20", "before|2"}));
}

TEST_F(StoreTest, SaveWhileAnotherConnectionHoldsTheLockFailsThenSucceeds) {
  Store store(dir(), log_);
  Box& box = store.box("scores");
  RawDb other(scoresPath());
  // The lock is taken after the box was opened, so the save is what runs into it. An exclusive
  // transaction keeps other connections from writing until the COMMIT below.
  other.must("BEGIN EXCLUSIVE");
  box.set("a", 1LL);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(box.save());
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  other.must("COMMIT");
  EXPECT_TRUE(box.save());
  EXPECT_EQ(other.rows("SELECT key, value FROM kv"), (std::vector<std::string>{"a|1"}));
}

TEST_F(StoreTest, SaveCutShortByACrashLeavesTheBoxAsOfTheSaveBefore) {
  {
    Store store(dir(), log_);
    Box& box = store.box("scores");
    box.set("best", 5LL);
    ASSERT_TRUE(box.save());
  }
  // A process dies in the middle of a big write, after SQLite has started changing the file.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(scoresPath().c_str(), &db);
    // With a cache of one page, SQLite has to write changed pages to the database file before the
    // transaction ends. That leaves a half-changed file whose old pages are in the journal, which
    // a small write held in memory would not.
    sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN; UPDATE kv SET value = 6 WHERE key = 'best'", nullptr, nullptr, nullptr);
    for (int i = 0; i < 2000; ++i) {
      const std::string sql = "INSERT INTO kv VALUES ('filler" + std::to_string(i) + "', 'int', " +
                              std::to_string(i) + ")";
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // _exit skips exit handlers and destructors, and the connection is not closed. The open
    // transaction is neither committed nor rolled back, and the journal stays on disk.
    _exit(0);
  }
  int status = 0;
  // The child must be gone before the store opens the file, since its locks end with it and SQLite
  // rolls back a leftover journal only when no live writer holds the database.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(fs::exists(scoresPath() + "-journal")) << "the crash should have left a journal to roll back";

  ::testing::internal::CaptureStderr();
  Store store(dir(), log_);
  Box& box = store.box("scores");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(box.onDisk());
  // The child had changed this to 6. Reading 5 shows that the journal was played back on opening,
  // silently and without the file being treated as damaged.
  EXPECT_EQ(box.getInt("best", 0), 5);
  EXPECT_FALSE(box.get("filler0").has_value());
  EXPECT_FALSE(fs::exists(scoresPath() + ".damaged-1"));
}

/// A file that is not a readable box, made the way each case says.
struct DamagedCase {
  const char* what;
  // Called with the path of a box in an empty folder. The lambdas capture nothing, so they convert
  // to this plain function pointer.
  void (*make)(const std::string& path);
};

// The first two cases are not usable databases at all, the others are valid ones with the wrong
// schema. The length of 16 keeps the literal's closing zero byte, which belongs to SQLite's header
// string, and 16 + 4080 bytes make 4096. The temporary RawDb closes at the end of its statement,
// so the file is complete when make returns.
const DamagedCase kDamagedCases[] = {
    {"random bytes", [](const std::string& p) { writeBytes(p, randomBytes(8192, 7)); }},
    {"sqlite header then garbage",
     [](const std::string& p) { writeBytes(p, std::string("SQLite format 3", 16) + randomBytes(4080, 8)); }},
    {"kv of other columns",
     [](const std::string& p) { RawDb(p).must("CREATE TABLE kv (name TEXT, score REAL); INSERT INTO kv VALUES ('a', 1.5)"); }},
    {"kv without a primary key",
     [](const std::string& p) { RawDb(p).must("CREATE TABLE kv (key TEXT, kind TEXT, value INTEGER)"); }},
    {"another table only", [](const std::string& p) { RawDb(p).must("CREATE TABLE scores (k TEXT, v INTEGER)"); }},
    {"kv is a view", [](const std::string& p) { RawDb(p).must("CREATE VIEW kv AS SELECT 'a' AS key, 'int' AS kind, 1 AS value"); }},
};

TEST_F(StoreTest, UnreadableBoxIsKeptAsideAndAFreshOneTakesItsPlace) {
  for (const DamagedCase& c : kDamagedCases) {
    SCOPED_TRACE(c.what);
    // Emptying the folder frees number 1 again, so every case expects the same ".damaged-1" name.
    fs::remove_all(folder_.path());
    fs::create_directories(folder_.path());
    c.make(scoresPath());
    // Read before the store touches the file, so the copy kept aside can be compared byte for
    // byte, both now and after the second opening.
    const std::string bytes = readBytes(scoresPath());
    const std::string kept = scoresPath() + ".damaged-1";
    {
      ::testing::internal::CaptureStderr();
      Store store(dir(), log_);
      Box& box = store.box("scores");
      const std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(err.rfind("pimlet-vossik: box \"scores\" at " + scoresPath() + " is damaged", 0), 0u) << err;
      EXPECT_NE(err.find("kept as " + kept + ", starting from defaults\n"), std::string::npos) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

      EXPECT_EQ(readBytes(kept), bytes);
      EXPECT_TRUE(box.onDisk());
      EXPECT_FALSE(box.get("a").has_value());
      box.set("a", 3LL);
      EXPECT_TRUE(box.save());
    }
    ::testing::internal::CaptureStderr();
    // Opening again must be silent: the replacement is an ordinary box, and the damaged file
    // beside it is neither reported again nor changed.
    Store again(dir(), log_);
    EXPECT_EQ(again.box("scores").getInt("a", 0), 3);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(readBytes(kept), bytes);
  }
}

TEST_F(StoreTest, DamagedBoxMovesWithItsCompanionFilesToTheFirstFreeNumber) {
  writeBytes(scoresPath() + ".damaged-1", "an older damaged box");
  // Number 1 is taken by a box and number 2 just by a companion file. Number 2 still counts as
  // used, because moving there would mix files of two boxes, so the first free number is 3.
  writeBytes(scoresPath() + ".damaged-2-wal", "left from another one");
  writeBytes(scoresPath(), randomBytes(4096, 1));
  writeBytes(scoresPath() + "-wal", "wal bytes");
  writeBytes(scoresPath() + "-shm", "shm bytes");
  writeBytes(scoresPath() + "-journal", "journal bytes");
  ::testing::internal::CaptureStderr();
  Store store(dir(), log_);
  Box& box = store.box("scores");
  ::testing::internal::GetCapturedStderr();
  const std::string kept = scoresPath() + ".damaged-3";
  EXPECT_EQ(readBytes(scoresPath() + ".damaged-1"), "an older damaged box");
  EXPECT_EQ(readBytes(kept + "-wal"), "wal bytes");
  EXPECT_EQ(readBytes(kept + "-shm"), "shm bytes");
  EXPECT_EQ(readBytes(kept + "-journal"), "journal bytes");
  EXPECT_EQ(readBytes(kept).size(), 4096u);
  // A -wal or -shm left under the old name would sit beside a fresh database that it does not
  // belong to.
  EXPECT_FALSE(fs::exists(scoresPath() + "-wal"));
  EXPECT_FALSE(fs::exists(scoresPath() + "-shm"));
  box.set("a", true);
  EXPECT_TRUE(box.save());
}

TEST_F(StoreTest, DamagedBoxInWalModeIsKeptWithItsUncheckpointedWal) {
  {
    // A tester's WAL-mode file whose last writes are still only in the -wal.
    RawDb raw(scoresPath());
    raw.must("PRAGMA journal_mode = WAL");
    raw.must("CREATE TABLE kv (player TEXT, points INTEGER); INSERT INTO kv VALUES ('pim', 42)");
    // Closing the last connection normally copies the -wal into the main file and deletes it,
    // which would leave nothing to test.
    raw.leaveWalOnClose();
  }
  ASSERT_TRUE(fs::exists(scoresPath() + "-wal"));
  ::testing::internal::CaptureStderr();
  Store store(dir(), log_);
  Box& box = store.box("scores");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("is damaged"), std::string::npos);
  EXPECT_TRUE(box.onDisk());
  const std::string kept = scoresPath() + ".damaged-1";
  ASSERT_TRUE(fs::exists(kept + "-wal"));
  // SQLite finds a -wal by the name of its database. The row can be read here because both files
  // moved to matching names; the main file alone would not have the table.
  EXPECT_EQ(RawDb(kept).rows("SELECT player, points FROM kv"), (std::vector<std::string>{"pim|42"}));
}

TEST_F(StoreTest, RowsOfUnknownKindAreSkippedInOneLineAndTheBoxIsKept) {
  {
    RawDb raw(scoresPath());
    // A table a tester made without the kind check.
    raw.must("CREATE TABLE kv (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value INTEGER NOT NULL)");
    // Four rows are bad: 'ratio' has an unknown kind, 'half' stays a fraction since SQLite
    // converts to INTEGER only without loss, 'maybe' is a bool that is neither 0 nor 1, and 'name'
    // holds text.
    raw.must("INSERT INTO kv VALUES ('good', 'int', 4), ('on', 'bool', 1), ('ratio', 'float', 2), "
             "('half', 'int', 0.5), ('maybe', 'bool', 7), ('name', 'int', 'pimlet')");
  }
  ::testing::internal::CaptureStderr();
  Store store(dir(), log_);
  Box& box = store.box("scores");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("skipped 4 row"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(scoresPath() + ".damaged-1"));
  EXPECT_EQ(box.get("good"), StoreValue(4LL));
  EXPECT_EQ(box.get("on"), StoreValue(true));
  for (const char* bad : {"ratio", "half", "maybe", "name"}) EXPECT_FALSE(box.get(bad).has_value()) << bad;
  // A skipped key can be written again and its row is then replaced, while 'ratio', which is not
  // set, keeps its unreadable row through the save.
  box.set("maybe", false);
  ASSERT_TRUE(box.save());
  EXPECT_EQ(RawDb(scoresPath()).rows("SELECT key, kind, value FROM kv WHERE key IN ('maybe', 'ratio') ORDER BY key"),
            (std::vector<std::string>{"maybe|bool|0", "ratio|float|2"}));
}

TEST_F(StoreTest, MissingDataFolderIsMade) {
  const std::string nested = folder_.file("a/b/data");
  Store store(nested, log_);
  store.box("scores").set("x", 1LL);
  EXPECT_TRUE(store.box("scores").save());
  EXPECT_TRUE(fs::is_regular_file(nested + "/scores.sqlite"));
}

TEST_F(StoreTest, FolderThatCannotBeMadeLeavesTheGameInMemoryOnly) {
  // A plain file in the middle of the path makes creating the folder fail whatever rights the user
  // running the tests has.
  writeBytes(folder_.file("plain-file"), "not a folder");
  ::testing::internal::CaptureStderr();
  Store store(folder_.file("plain-file/data"), log_);
  Box& scores = store.box("scores");
  Box& settings = store.box("settings");
  scores.set("best", 9LL);
  settings.set("soundOn", false);
  EXPECT_FALSE(scores.save());
  EXPECT_FALSE(settings.save());
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The single line stands for the whole chain: one folder that cannot be made, two boxes opened
  // and two failed saves.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(scores.onDisk());
  EXPECT_EQ(scores.getInt("best", 0), 9);
  EXPECT_FALSE(settings.getBool("soundOn", true));
}

TEST_F(StoreTest, BoxThatCannotBeOpenedIsReportedAndLivesInMemory) {
  fs::create_directories(scoresPath());  // a folder where the file should be
  ::testing::internal::CaptureStderr();
  Store store(dir(), log_);
  Box& box = store.box("scores");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("in memory only"), std::string::npos) << err;
  EXPECT_FALSE(box.onDisk());
  EXPECT_TRUE(fs::is_directory(scoresPath()));  // not taken for a damaged box
  box.set("a", 1LL);
  EXPECT_EQ(box.getInt("a", 0), 1);
  // The save answers false because nothing reached the disk, though the value itself was accepted
  // and can be read.
  EXPECT_FALSE(box.save());
}

TEST_F(StoreTest, WritesAndSavesAreInTheEventLog) {
  double now = 0;
  // The clock refers to a local variable while the log belongs to the fixture and lives longer, so
  // nothing may log after the test body ends. The store is declared after now and is destroyed
  // before it.
  log_.setClock([&] { return now; });
  Store store(dir(), log_);
  Box& box = store.box("scores");
  now = 100;
  box.set("w1-l01", true);
  now = 133.4;
  box.set("best", -3LL);
  now = 200;
  box.save();
  const auto& ev = log_.events();
  // Creating the store and opening the box add no events of their own; the three are two writes
  // and one save.
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0], nlohmann::json::parse(R"({"t":100,"ev":"store","box":"scores","key":"w1-l01","value":true})"));
  EXPECT_EQ(ev[1], nlohmann::json::parse(R"({"t":133,"ev":"store","box":"scores","key":"best","value":-3})"));
  EXPECT_EQ(ev[2], nlohmann::json::parse(R"({"t":200,"ev":"save","box":"scores"})"));
  EXPECT_TRUE(ev[0]["value"].is_boolean());
  // The JSON library treats -3 and -3.0 as equal, so the comparison above would not notice a value
  // logged as floating point.
  EXPECT_TRUE(ev[1]["value"].is_number_integer());
}

}  // namespace

namespace {

TEST_F(StoreTest, TwoStoresOnOneFolderEachSaveOnlyTheirOwnKeysAndTheSecondIsTold) {
  // Both stores live in one process, so noticing that the folder is in use cannot rest on
  // comparing process ids.
  Store first(dir(), log_);
  first.box("scores").set("shared", 1LL);
  ASSERT_TRUE(first.box("scores").save());
  ::testing::internal::CaptureStderr();
  Store second(dir(), log_);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("another game is open on the data folder"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  Box& a = first.box("scores");
  Box& b = second.box("scores");  // reads "shared" 1

  a.set("shared", 5LL);
  a.set("mine", true);
  ASSERT_TRUE(a.save());
  b.set("yours", 7LL);
  ASSERT_TRUE(b.save());  // writes "yours" only: "shared" stays 5
  EXPECT_EQ(RawDb(scoresPath()).rows("SELECT key, value FROM kv ORDER BY key"),
            (std::vector<std::string>{"mine|1", "shared|5", "yours|7"}));
}

TEST_F(StoreTest, ARaisedValueNeverGoesLowerThroughASave) {
  Store store(dir(), log_);
  Box& box = store.box("scores");
  RawDb raw(scoresPath());
  // These rows are added after the box was opened, so its memory knows none of them. The results
  // below depend on the save looking at the file.
  raw.must("INSERT INTO kv VALUES ('higher', 'int', 9), ('lower', 'int', 2), ('damaged', 'int', 999), "
           "('flag', 'bool', 1)");
  struct Case {
    const char* key;
    long long raised;
    long long kept;
  } cases[] = {
      {"higher", 5, 9},    // another game's higher value stays
      {"lower", 5, 5},     // a higher value replaces a lower one
      {"damaged", 5, 5},   // a value above the ceiling is no value of the key
      {"flag", 5, 5},      // nor is a value of another kind
      {"missing", 5, 5},
  };
  // The ceiling is 100. The stored 9 lies within it and beats a raise to 5, while the stored 999
  // lies above it and is ignored, so 5 is written.
  for (const Case& c : cases) box.raise(c.key, c.raised, 100);
  ASSERT_TRUE(box.save());
  for (const Case& c : cases) {
    EXPECT_EQ(raw.rows(std::string("SELECT kind, value FROM kv WHERE key = '") + c.key + "'"),
              (std::vector<std::string>{"int|" + std::to_string(c.kept)}))
        << c.key;
    EXPECT_EQ(box.getInt(c.key, -1), c.kept) << c.key;  // the box takes what the file kept
  }
  // a plain store still writes what it is given
  box.set("higher", 1LL);
  ASSERT_TRUE(box.save());
  EXPECT_EQ(raw.rows("SELECT value FROM kv WHERE key = 'higher'"), (std::vector<std::string>{"1"}));
}

}  // namespace
