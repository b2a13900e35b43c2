#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/storage/StoredValue.h"

namespace rt {

// Where an opened record's contents came from.
enum class RecordOrigin {
  New,               // no file yet: a first start
  Loaded,            // the record's file
  FromBackup,        // the file was damaged or missing; the previous good copy was used
  EmptyAfterDamage,  // the file and its backup were damaged or unreadable
};

// A named key-value record kept as one file in a data folder. Promises:
// - opening never throws on bad data: a damaged or unreadable file is moved aside under a new name
//   (never deleted), the previous good copy is used when it is good, else the record starts empty;
//   each fault is logged with the file it was found in;
// - changes stay in memory until flush, which returns only once the file is on disk: the old
//   contents or the new, never a mix; the copy it replaces is kept as the backup;
// - a refused write is logged and flush returns false; the file keeps its last good contents;
// - a new file in place whose folder could not be synced is saved (flush returns true) with a
//   warning that a power cut may bring back the previous copy.
class Record {
 public:
  static Record open(const std::filesystem::path& folder, const std::string& name);

  const std::string& name() const { return name_; }
  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& backupPath() const { return backupPath_; }
  RecordOrigin origin() const { return origin_; }

  bool has(const std::string& key) const { return values_.contains(key); }
  std::optional<StoredValue> get(const std::string& key) const;
  // Empty when the key is absent or holds another type.
  std::optional<bool> getBool(const std::string& key) const;
  std::optional<std::int64_t> getInt(const std::string& key) const;
  std::optional<std::vector<bool>> getBoolList(const std::string& key) const;
  std::optional<std::vector<std::int64_t>> getIntList(const std::string& key) const;
  const StoredValues& values() const { return values_; }
  // The backup's value under `key`, for a key whose value the caller finds damaged. Empty when
  // the record was not read from its file, the backup is absent or damaged, or lacks the key.
  std::optional<StoredValue> backupGet(const std::string& key) const;

  void set(const std::string& key, StoredValue value);
  void erase(const std::string& key) { values_.erase(key); }

  // Writes every value to disk and syncs it before returning. False when the write was refused,
  // with the reason in `error` when given.
  [[nodiscard]] bool flush(std::string* error = nullptr);

 private:
  Record(std::filesystem::path folder, std::string name);
  void load();

  std::filesystem::path folder_;
  std::string name_;
  std::filesystem::path path_;
  std::filesystem::path backupPath_;
  StoredValues values_;
  StoredValues backupValues_;
  RecordOrigin origin_ = RecordOrigin::New;
};

}  // namespace rt
