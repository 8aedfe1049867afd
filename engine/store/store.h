#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

class EventLog;

/// A stored value: a boolean or a whole number.
using StoreValue = std::variant<bool, long long>;

/// One named box of the key-value store: the SQLite file DIR/NAME.sqlite with one table
/// kv (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('bool','int')),
///     value INTEGER NOT NULL).
/// Stores are pending until `save`, which commits them all in one transaction; pending
/// stores are dropped, not written, when the box goes away.
class Box {
 public:
  /// Reads every value of the file at PATH into memory. A file that is not a readable box
  /// is moved aside as PATH.damaged-N (kept) and a fresh box takes its place. An empty PATH,
  /// or a file that cannot be opened, gives a box that lives in memory only.
  Box(std::string name, std::string path, EventLog& log);
  ~Box();
  Box(const Box&) = delete;
  Box& operator=(const Box&) = delete;

  const std::string& name() const { return name_; }
  /// Nothing for a missing key.
  std::optional<StoreValue> get(const std::string& key) const;
  bool getBool(const std::string& key, bool fallback) const;
  long long getInt(const std::string& key, long long fallback) const;
  void set(const std::string& key, StoreValue value);
  /// Stores a whole number that a save never lets go lower: when the file already holds a
  /// higher whole number for the key (another game on the same data folder may have saved
  /// one), the save keeps it and this box takes it too. A value in the file above `highest`
  /// is not a sane value of the key and is replaced.
  void raise(const std::string& key, long long value, long long highest);
  /// Commits every pending write in one transaction; only the keys this run stored are
  /// written, so a save never undoes what another game stored under other keys. False
  /// (reported on stderr) when the file cannot be written; the values stay pending and in
  /// memory.
  bool save();
  /// Whether saves go to a file (false: in memory only, said once on stderr).
  bool onDisk() const { return db_ != nullptr; }

 private:
  void openFile();
  /// Reads the rows of kv into values_; an SQLite result code.
  int readValues();
  std::string name_, path_;
  EventLog& log_;
  ::sqlite3* db_ = nullptr;
  std::map<std::string, StoreValue> values_;
  std::map<std::string, StoreValue> pending_;
  /// The ceiling of each pending key stored through `raise`.
  std::map<std::string, long long> raised_;
};

/// The named boxes under one data folder.
class Store {
 public:
  /// Makes the data folder when it is missing; when it cannot, says so once on stderr and
  /// every box lives in memory only. Holds the lock file DATA_DIR/store.lock while it lives:
  /// when another run holds it, says so once on stderr and goes on (saves write only the
  /// keys a run changed, so neither run loses what the other stored).
  Store(std::string dataDir, EventLog& log);
  ~Store();
  const std::string& dataDir() const { return dir_; }
  /// Opens (or returns the open) box; an empty box the first time.
  Box& box(const std::string& name);

 private:
  void lockFolder();
  std::string dir_;
  EventLog& log_;
  bool inMemoryOnly_ = false;
  /// The lock file, or -1.
  int lockFd_ = -1;
  std::map<std::string, std::unique_ptr<Box>> boxes_;
};

}  // namespace engine
