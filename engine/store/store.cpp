#include "engine/store/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/core/event_log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('bool', 'int')), "
    "value INTEGER NOT NULL)";
constexpr const char* kWriteRow = "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)";
/// A whole number that never goes lower: the file's own value wins when it is a higher
/// whole number no greater than the ceiling ?4.
constexpr const char* kRaiseRow =
    "INSERT INTO kv (key, kind, value) VALUES (?1, 'int', ?2) ON CONFLICT (key) DO UPDATE SET "
    "value = CASE WHEN kind = 'int' AND typeof(value) = 'integer' AND value > excluded.value AND value <= ?3 "
    "THEN value ELSE excluded.value END, kind = 'int'";
constexpr const char* kReadRow = "SELECT value FROM kv WHERE key = ?1 AND kind = 'int' AND typeof(value) = 'integer'";

/// How long a save waits for a lock held by someone else (say a tester's sqlite3 shell).
constexpr int kBusyWaitMs = 250;

/// The files SQLite keeps beside a database, which belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

/// A box file that cannot be read as a box (as opposed to one we merely cannot get at now).
bool meansDamaged(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

/// Why a box cannot be opened as one.
struct OpenFailure {
  bool damaged = false;
  std::string reason;
};

/// One prepared statement, finalized when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool prepared() const { return rc_ == SQLITE_OK && stmt_; }
  int prepareResult() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

OpenFailure failure(sqlite3* db, int rc, const std::string& what) {
  return OpenFailure{meansDamaged(rc), what + ": " + sqlite3_errmsg(db)};
}

std::string columnText(sqlite3_stmt* s, int i) {
  const unsigned char* t = sqlite3_column_text(s, i);
  return t ? reinterpret_cast<const char*>(t) : "";
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

/// SQLite's own affinity rules for a declared column type.
bool hasTextAffinity(const std::string& declared) {
  const std::string t = lower(declared);
  if (t.find("int") != std::string::npos) return false;
  return t.find("char") != std::string::npos || t.find("clob") != std::string::npos ||
         t.find("text") != std::string::npos;
}
bool hasIntegerAffinity(const std::string& declared) { return lower(declared).find("int") != std::string::npos; }

/// `PRAGMA quick_check`: SQLite's own look through the file's pages.
std::optional<OpenFailure> quickCheck(sqlite3* db) {
  Statement s(db, "PRAGMA quick_check");
  if (!s.prepared()) return failure(db, s.prepareResult(), "checking the file");
  std::string first;
  int rows = 0, rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    if (rows++ == 0) first = columnText(s.get(), 0);
  }
  if (rc != SQLITE_DONE) return failure(db, rc, "checking the file");
  if (rows != 1 || first != "ok") return OpenFailure{true, "integrity check: " + first};
  return std::nullopt;
}

/// Whether the file holds the table `kv` (false for a new file); a failure when it holds
/// something else than a box.
std::optional<OpenFailure> findTable(sqlite3* db, bool& hasTable) {
  Statement s(db, "SELECT type, name FROM sqlite_master");
  if (!s.prepared()) return failure(db, s.prepareResult(), "reading the tables");
  bool anything = false;
  std::string kvType;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    anything = true;
    if (lower(columnText(s.get(), 1)) == "kv") kvType = columnText(s.get(), 0);
  }
  if (rc != SQLITE_DONE) return failure(db, rc, "reading the tables");
  hasTable = !kvType.empty();
  if (hasTable && kvType != "table") return OpenFailure{true, "kv is a " + kvType + ", not a table"};
  if (!hasTable && anything) return OpenFailure{true, "no table kv"};
  return std::nullopt;
}

/// The table must have exactly the columns key (text, the primary key), kind (text) and
/// value (integer). Extra tables, triggers or indexes in the file do no harm.
std::optional<OpenFailure> checkColumns(sqlite3* db) {
  Statement s(db, "PRAGMA table_info(kv)");
  if (!s.prepared()) return failure(db, s.prepareResult(), "reading the table kv");
  bool key = false, kind = false, value = false;
  int columns = 0, rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    ++columns;
    const std::string name = lower(columnText(s.get(), 1));
    const std::string type = columnText(s.get(), 2);
    const int pk = sqlite3_column_int(s.get(), 5);
    if (name == "key") key = hasTextAffinity(type) && pk == 1;
    if (name == "kind") kind = hasTextAffinity(type) && pk == 0;
    if (name == "value") value = hasIntegerAffinity(type) && pk == 0;
  }
  if (rc != SQLITE_DONE) return failure(db, rc, "reading the table kv");
  if (columns != 3 || !key || !kind || !value)
    return OpenFailure{true, "table kv is not (key TEXT PRIMARY KEY, kind TEXT, value INTEGER)"};
  return std::nullopt;
}

/// The first free N for NAME.sqlite.damaged-N, counting its companion files too.
std::string damagedPath(const std::string& path) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    const std::string candidate = path + ".damaged-" + std::to_string(n);
    bool taken = fs::exists(candidate, ec);
    for (const char* suffix : kCompanionSuffixes) taken = taken || fs::exists(candidate + suffix, ec);
    if (!taken) return candidate;
  }
}

/// A file that exists and does not start with SQLite's header is no box, and SQLite is not
/// let near it: opening it would discard the -journal and -wal files beside it.
std::optional<OpenFailure> checkHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;  // missing: a new box
  char header[16] = {};
  in.read(header, sizeof header);
  const std::streamsize got = in.gcount();
  if (got == 0) return std::nullopt;  // empty: a new box
  if (got < 16 || std::memcmp(header, "SQLite format 3", 16) != 0) return OpenFailure{true, "not an SQLite file"};
  return std::nullopt;
}

nlohmann::json toJson(const StoreValue& v) {
  return std::holds_alternative<bool>(v) ? nlohmann::json(std::get<bool>(v)) : nlohmann::json(std::get<long long>(v));
}

}  // namespace

// ---------------------------------------------------------------------------------- Box

Box::Box(std::string name, std::string path, EventLog& log)
    : name_(std::move(name)), path_(std::move(path)), log_(log) {
  if (!path_.empty()) openFile();
}

Box::~Box() {
  // Only `save` writes: whatever is still pending is dropped, as a crash would drop it.
  if (db_) sqlite3_close_v2(db_);
}

/// Opens the file, reads every value into memory, and leaves `db_` open for saves; or, when
/// the file cannot be used, leaves `db_` null so that the box lives in memory only.
void Box::openFile() {
  auto attempt = [this]() -> std::optional<OpenFailure> {
    if (auto bad = checkHeader(path_)) return bad;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return OpenFailure{false, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)};
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (auto bad = quickCheck(db_)) return bad;
    bool hasTable = false;
    if (auto bad = findTable(db_, hasTable)) return bad;
    if (!hasTable) {
      rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return failure(db_, rc, "creating the table kv");
    }
    if (auto bad = checkColumns(db_)) return bad;
    rc = readValues();
    if (rc != SQLITE_OK) return failure(db_, rc, "reading the table kv");
    return std::nullopt;
  };
  auto close = [this] {
    // No checkpoint on the way out: the file and its -wal are kept as they were found.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    values_.clear();
  };

  std::optional<OpenFailure> bad = attempt();
  if (!bad) return;
  close();
  if (!bad->damaged) {
    std::fprintf(stderr, "pimlet-vossik: box \"%s\" at %s cannot be opened (%s); keeping it in memory only\n",
                 name_.c_str(), path_.c_str(), bad->reason.c_str());
    return;
  }

  // Keep the damaged file, with the files SQLite keeps beside it, under a new name.
  const std::string kept = damagedPath(path_);
  std::error_code ec;
  fs::rename(path_, kept, ec);
  if (ec) {
    std::fprintf(stderr,
                 "pimlet-vossik: box \"%s\" at %s is damaged (%s) and cannot be moved aside (%s); "
                 "keeping it in memory only\n",
                 name_.c_str(), path_.c_str(), bad->reason.c_str(), ec.message().c_str());
    return;
  }
  for (const char* suffix : kCompanionSuffixes) {
    std::error_code ignored;
    if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, kept + suffix, ignored);
  }
  std::fprintf(stderr, "pimlet-vossik: box \"%s\" at %s is damaged (%s); kept as %s, starting from defaults\n",
               name_.c_str(), path_.c_str(), bad->reason.c_str(), kept.c_str());

  bad = attempt();
  if (!bad) return;
  close();
  std::fprintf(stderr, "pimlet-vossik: box \"%s\" at %s cannot be created (%s); keeping it in memory only\n",
               name_.c_str(), path_.c_str(), bad->reason.c_str());
}

/// Reads every row of kv into `values_`. A row that is not a boolean 0/1 or a whole number
/// under a text key is left in the file, skipped, and reported in one line for the box.
int Box::readValues() {
  Statement s(db_, "SELECT key, kind, value FROM kv");
  if (!s.prepared()) return s.prepareResult() != SQLITE_OK ? s.prepareResult() : SQLITE_ERROR;
  int skipped = 0;
  std::string firstSkipped;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = s.get();
    const bool keyIsText = sqlite3_column_type(row, 0) == SQLITE_TEXT;
    const std::string key = columnText(row, 0);
    const std::string kind = columnText(row, 1);
    const bool whole = sqlite3_column_type(row, 2) == SQLITE_INTEGER;
    const long long value = sqlite3_column_int64(row, 2);
    if (keyIsText && whole && kind == "int") {
      values_[key] = value;
    } else if (keyIsText && whole && kind == "bool" && (value == 0 || value == 1)) {
      values_[key] = value == 1;
    } else if (skipped++ == 0) {
      firstSkipped = keyIsText ? "\"" + key + "\"" : "without a text key";
    }
  }
  if (rc != SQLITE_DONE) return rc;
  if (skipped > 0)
    std::fprintf(stderr,
                 "pimlet-vossik: box \"%s\" at %s: skipped %d row(s) that are not a bool 0/1 or an int "
                 "(first: %s); they stay in the file\n",
                 name_.c_str(), path_.c_str(), skipped, firstSkipped.c_str());
  return SQLITE_OK;
}

std::optional<StoreValue> Box::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool Box::getBool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<bool>(it->second) ? std::get<bool>(it->second) : fallback;
}

long long Box::getInt(const std::string& key, long long fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<long long>(it->second) ? std::get<long long>(it->second)
                                                                               : fallback;
}

void Box::set(const std::string& key, StoreValue value) {
  log_.write("store", {{"box", name_}, {"key", key}, {"value", toJson(value)}});
  values_[key] = value;
  pending_[key] = value;
  raised_.erase(key);
}

void Box::raise(const std::string& key, long long value, long long highest) {
  log_.write("store", {{"box", name_}, {"key", key}, {"value", value}});
  values_[key] = value;
  pending_[key] = value;
  raised_[key] = highest;
}

bool Box::save() {
  log_.write("save", {{"box", name_}});
  if (!db_) return false;  // in memory only: said so once, at open
  if (pending_.empty()) return true;

  auto fail = [this](const char* what) {
    std::fprintf(stderr, "pimlet-vossik: box \"%s\" at %s not saved (%s: %s); the values stay pending\n",
                 name_.c_str(), path_.c_str(), what, sqlite3_errmsg(db_));
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };

  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
  std::map<std::string, long long> kept;  // what the file held above a raised value
  {
    Statement write(db_, kWriteRow), raise(db_, kRaiseRow), read(db_, kReadRow);
    if (!write.prepared() || !raise.prepared() || !read.prepared()) return fail("prepare");
    for (const auto& [key, value] : pending_) {
      if (auto r = raised_.find(key); r != raised_.end()) {
        sqlite3_stmt* s = raise.get();
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 2, std::get<long long>(value));
        sqlite3_bind_int64(s, 3, r->second);
        if (sqlite3_step(s) != SQLITE_DONE) return fail("write");
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_stmt* q = read.get();
        sqlite3_bind_text(q, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(q) == SQLITE_ROW && sqlite3_column_int64(q, 0) != std::get<long long>(value))
          kept[key] = sqlite3_column_int64(q, 0);
        sqlite3_reset(q);
        sqlite3_clear_bindings(q);
        continue;
      }
      sqlite3_stmt* s = write.get();
      const bool isBool = std::holds_alternative<bool>(value);
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, isBool ? "bool" : "int", -1, SQLITE_STATIC);
      sqlite3_bind_int64(s, 3, isBool ? (std::get<bool>(value) ? 1 : 0) : std::get<long long>(value));
      if (sqlite3_step(s) != SQLITE_DONE) return fail("write");
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
    }
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
  pending_.clear();
  raised_.clear();
  // Another game saved a higher value: from now on this box holds it too.
  for (const auto& [key, value] : kept) values_[key] = value;
  return true;
}

// -------------------------------------------------------------------------------- Store

Store::Store(std::string dataDir, EventLog& log) : dir_(std::move(dataDir)), log_(log) {
  std::error_code ec;
  if (dir_.empty()) {
    ec = std::make_error_code(std::errc::invalid_argument);
  } else {
    fs::create_directories(dir_, ec);
    if (!ec && !fs::is_directory(dir_, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
  }
  if (ec) {
    inMemoryOnly_ = true;
    std::fprintf(stderr, "pimlet-vossik: data folder \"%s\" cannot be made (%s); nothing will be saved this run\n",
                 dir_.c_str(), ec.message().c_str());
    return;
  }
  lockFolder();
}

/// Another run on the same folder is told so; both go on, since saves merge (see `save`).
void Store::lockFolder() {
  const std::string lockPath = (fs::path(dir_) / "store.lock").string();
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) return;  // a read-only folder: the boxes report what they cannot do
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    std::fprintf(stderr,
                 "pimlet-vossik: another game is open on the data folder \"%s\"; each save writes only the keys "
                 "this game changed, and never lowers a best score or a world's progress\n",
                 dir_.c_str());
    ::close(lockFd_);
    lockFd_ = -1;
  }
}

Store::~Store() {
  boxes_.clear();
  if (lockFd_ >= 0) ::close(lockFd_);
}

Box& Store::box(const std::string& name) {
  auto it = boxes_.find(name);
  if (it != boxes_.end()) return *it->second;
  const std::string path = inMemoryOnly_ ? std::string() : (fs::path(dir_) / (name + ".sqlite")).string();
  auto [pos, added] = boxes_.emplace(name, std::make_unique<Box>(name, path, log_));
  return *pos->second;
}

}  // namespace engine
