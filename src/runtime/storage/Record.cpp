/*
 * Keeps a record's values in memory between a load from disk and an explicit flush. Opening clears
 * leftover temporaries, then tries the record's file and, if that gives nothing, its backup; the
 * outcome sets the origin. Getters and set touch only the maps in memory, and flush writes the
 * whole map as one new file, passing the backup path along so the replaced copy is kept.
 */
#include "runtime/storage/Record.h"

#include <new>
#include <system_error>

#include "runtime/device/Log.h"
#include "runtime/device/RegularFile.h"
#include "runtime/storage/detail/DurableFile.h"
#include "runtime/storage/detail/RecordFileName.h"
#include "runtime/storage/detail/RecordFormat.h"

namespace rt {

namespace {

// Absent is kept apart from Damaged so that load can tell a first start from lost data.
enum class Found { Absent, Good, Damaged };

// A real record is a few hundred bytes; anything near this is damage, not progress.
constexpr std::size_t kLargestRecord = 1 << 20;

struct Attempt {
  Found found = Found::Absent;
  StoredValues values;
};

// One copy's values, or empty with the fault.
std::optional<StoredValues> readCopy(const std::filesystem::path& file, const std::string& name,
                                     std::string* fault) {
  // Running out of memory while reading or parsing becomes a fault like any other, so opening a
  // record does not throw for it.
  try {
    if (const auto text = readRegularFile(file, kLargestRecord, fault))
      return parseRecordText(*text, name, fault);
  } catch (const std::bad_alloc&) {
    *fault = "does not fit in memory";
  }
  return std::nullopt;
}

// Reads one copy; a damaged or unreadable copy is moved aside so it is never read nor replaced.
Attempt tryCopy(const std::filesystem::path& file, const std::string& name) {
  std::error_code ec;
  // Only a clear answer that nothing is there counts as absent. When the lookup itself fails, the
  // read below is tried and its fault reported, so an unreachable file does not pass for a first
  // start.
  if (!std::filesystem::exists(file, ec) && !ec) return {};
  std::string fault;
  if (auto values = readCopy(file, name, &fault)) return {Found::Good, std::move(*values)};

  std::string moveError;
  if (const auto aside = moveAside(file, &moveError))
    log::error("storage: cannot use " + file.string() + ": " + fault + "; kept as " +
               aside->string());
  else
    log::error("storage: cannot use " + file.string() + ": " + fault +
               "; could not move it aside: " + moveError);
  return {Found::Damaged, {}};
}

// A run killed while saving leaves its temporaries; the copies they hold are never read.
void removeStaleTemporaries(const std::filesystem::path& folder,
                            const std::filesystem::path& record,
                            const std::filesystem::path& backup) {
  // A folder that does not exist yet sets ec, and the loop is skipped.
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::filesystem::path& file = it->path();
    if (!isTemporaryOf(file, record) && !isTemporaryOf(file, backup)) continue;
    // Kept apart from ec, which ends the loop: one file that cannot be removed does not stop the
    // others from being cleared.
    std::error_code removed;
    if (std::filesystem::remove(file, removed))
      log::debug("storage: removed " + file.string() + ", left by a save that did not finish");
  }
}

template <class T>
std::optional<T> holding(const std::optional<StoredValue>& value) {
  if (!value) return std::nullopt;
  // The held type must match exactly. An integer 1 read as a Boolean gives empty, with no
  // conversion.
  if (const T* v = std::get_if<T>(&*value)) return *v;
  return std::nullopt;
}

}  // namespace

Record::Record(std::filesystem::path folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)) {
  path_ = folder_ / recordFileName(name_);
  backupPath_ = path_;
  // Appends to the file name itself, without a separator, so the backup lies in the same folder
  // and can be put in place by a rename.
  backupPath_ += ".bak";
}

Record Record::open(const std::filesystem::path& folder, const std::string& name) {
  Record record(folder, name);
  record.load();
  return record;
}

void Record::load() {
  removeStaleTemporaries(folder_, path_, backupPath_);
  Attempt primary = tryCopy(path_, name_);
  if (primary.found == Found::Good) {
    values_ = std::move(primary.values);
    origin_ = RecordOrigin::Loaded;
    // Only a source of single keys: a damaged backup is left for the next flush to replace.
    std::string fault;
    backupValues_ = readCopy(backupPath_, name_, &fault).value_or(StoredValues{});
    return;
  }
  // Reached when the primary is absent or damaged. A damaged one has been moved aside by now, if
  // the move worked, so the next flush does not take it for the copy to back up.
  Attempt backup = tryCopy(backupPath_, name_);
  if (backup.found == Found::Good) {
    values_ = std::move(backup.values);
    // backupValues_ stays empty here, since the backup's values are already the record's own.
    origin_ = RecordOrigin::FromBackup;
    log::warning("storage: record \"" + name_ + "\" restored from " + backupPath_.string());
    return;
  }
  if (primary.found == Found::Absent && backup.found == Found::Absent) {
    origin_ = RecordOrigin::New;
    return;
  }
  // One damaged copy is enough to get here, even if the other was merely absent.
  origin_ = RecordOrigin::EmptyAfterDamage;
  log::error("storage: record \"" + name_ + "\" has no good copy left and starts empty");
}

std::optional<StoredValue> Record::get(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::optional<StoredValue> Record::backupGet(const std::string& key) const {
  const auto it = backupValues_.find(key);
  if (it == backupValues_.end()) return std::nullopt;
  return it->second;
}

std::optional<bool> Record::getBool(const std::string& key) const {
  return holding<bool>(get(key));
}
std::optional<std::int64_t> Record::getInt(const std::string& key) const {
  return holding<std::int64_t>(get(key));
}
std::optional<std::vector<bool>> Record::getBoolList(const std::string& key) const {
  return holding<std::vector<bool>>(get(key));
}
std::optional<std::vector<std::int64_t>> Record::getIntList(const std::string& key) const {
  return holding<std::vector<std::int64_t>>(get(key));
}

void Record::set(const std::string& key, StoredValue value) {
  // Replaces any earlier value whatever its type, so a key that held a Boolean can come to hold a
  // list.
  values_.insert_or_assign(key, std::move(value));
}

bool Record::flush(std::string* error) {
  std::string why;
  std::error_code ec;
  // A folder that already exists is no error, and missing parents are created too, so the first
  // save needs no preparation.
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    why = folder_.string() + ": cannot create the folder: " + ec.message();
  } else {
    switch (replaceFileDurably(path_, formatRecordText(name_, values_), backupPath_, &why)) {
      case Replacement::Done:
        return true;
      case Replacement::InPlaceNotSynced:
        log::warning("storage: record \"" + name_ + "\" is saved in " + path_.string() +
                     ", but a power cut may bring back the previous copy: " + why);
        // The new contents are already in place, so this counts as saved; the reason goes to the
        // log and the caller's error is left alone.
        return true;
      case Replacement::Refused:
        break;
    }
  }
  // Both a folder that cannot be created and a refused replacement end here, with why already
  // filled in.
  log::error("storage: record \"" + name_ + "\" was not saved: " + why);
  if (error) *error = why;
  return false;
}

}  // namespace rt
