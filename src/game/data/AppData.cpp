#include "data/AppData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/DesignHeight.h"
#include "runtime/device/Log.h"
#include "runtime/storage/DataDirectory.h"

namespace {

constexpr const char* LEVELS_COMPLETION = "levelsCompletion";
constexpr const char* CHARACTER_CLOTHING = "characterClothing";
constexpr const char* CHARACTER_ACCESORY = "characterAccesory";
constexpr const char* FIRST_GAME = "firstGame_1";
constexpr const char* GALLERY_VISITED = "galleryVisited";

// The map writes all twelve flags at once, so any other length is damage.
constexpr std::size_t kCompletionFlags = 12;
constexpr std::size_t kOutfitSlots = 6;
const std::vector<int> kClothingDefaults = {-1, -1, -1, -1, -1, -1};
// The pony's and the chipmunk's accessories are hair styles, which start on style 0.
const std::vector<int> kAccesoryDefaults = {-1, -1, 0, -1, 0, -1};

// A stored number that an int cannot hold is damage; cut to an int it would name another entry.
bool fitsInInt(std::int64_t v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

std::vector<std::int64_t> widened(const std::vector<int>& values) {
  return {values.begin(), values.end()};
}

// A negative index names no entry and is ignored.
template <class T>
void storeAt(std::vector<T>& list, int id, T value, T fill) {
  if (id < 0) return;
  const auto index = static_cast<std::size_t>(id);
  if (list.size() <= index) list.resize(index + 1, fill);
  list[index] = value;
}

}  // namespace

void AppData::setDataFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
}

AppData::AppData(rt::SingletonKey)
    : record_(rt::Record::open(folder_ ? *folder_ : rt::defaultDataDirectory(), RECORD_NAME)) {
  load();
}

std::shared_ptr<AppData> AppData::getInstance() {
  return rt::Singleton<AppData>::instance();
}

void AppData::resetClassState() {
  folder_.reset();
  WIDTH_SCALE = HEIGHT_SCALE = NEW_WIDTH = NEW_HEIGHT = 0;
}

template <class T>
std::optional<T> AppData::loadChecked(const char* key, const char* expected,
                                      bool (*valid)(const T&)) {
  if (!record_.has(key)) return std::nullopt;
  const auto passes = [valid](const std::optional<rt::StoredValue>& value) {
    const T* held = value ? std::get_if<T>(&*value) : nullptr;
    return held != nullptr && valid(*held);
  };
  if (const auto value = record_.get(key); passes(value)) return std::get<T>(*value);
  const std::string found =
      "saved record " + record_.path().string() + ": \"" + key + "\" is not " + expected;
  if (const auto kept = record_.backupGet(key); passes(kept)) {
    rt::log::warning(found + "; using the one in " + record_.backupPath().string());
    // Kept in the record too, so the next flush does not write the damaged value again.
    record_.set(key, *kept);
    return std::get<T>(*kept);
  }
  rt::log::warning(found + "; using its default");
  return std::nullopt;
}

void AppData::load() {
  // A key counts only when it holds a list, true or a number other than 0; false and 0 are
  // what an untouched key reads as.
  // The map writes all twelve flags, but a list of another length still keeps the progress it
  // holds: a missing flag reads as not completed, flags past the twelfth name no level.
  if (auto flags = loadChecked<std::vector<bool>>(LEVELS_COMPLETION, "a list of flags",
                                                  [](const std::vector<bool>&) { return true; })) {
    if (flags->size() > kCompletionFlags) {
      rt::log::warning("saved record " + record_.path().string() + ": \"" + LEVELS_COMPLETION +
                       "\" has " + std::to_string(flags->size()) +
                       " flags; reading the first twelve");
      flags->resize(kCompletionFlags);
    }
    levelsCompletion_ = std::move(*flags);
  }
  characterClothing_ = loadOutfits(CHARACTER_CLOTHING).value_or(kClothingDefaults);
  characterAccesory_ = loadOutfits(CHARACTER_ACCESORY).value_or(kAccesoryDefaults);
  if (const auto flag = loadChecked<bool>(FIRST_GAME, "a flag", [](const bool&) { return true; }))
    firstGame_ = *flag;
  if (const auto value = loadChecked<std::int64_t>(
          GALLERY_VISITED, "a number", [](const std::int64_t& v) { return fitsInInt(v); });
      value && *value != 0)
    galleryVisited_ = static_cast<int>(*value);
}

std::optional<std::vector<int>> AppData::loadOutfits(const char* key) {
  const auto values =
      loadChecked<std::vector<std::int64_t>>(key, "six outfit indices", [](const auto& v) {
        return v.size() == kOutfitSlots && std::all_of(v.begin(), v.end(), fitsInInt);
      });
  if (!values) return std::nullopt;
  return std::vector<int>(values->begin(), values->end());
}

void AppData::measureScreen(double fullScreenWidth, double fullScreenHeight) {
  const double w = std::max(fullScreenWidth, fullScreenHeight);
  const double h = std::min(fullScreenWidth, fullScreenHeight);
  appScaleX = w / ORIGINAL_WIDTH;
  appScaleY = h / DESIGN_HEIGHT;
  const double larger = std::max(appScaleX, appScaleY);
  const double smaller = std::min(appScaleX, appScaleY);
  WIDTH_SCALE = larger / smaller;
  HEIGHT_SCALE = smaller / larger;
  NEW_WIDTH = ORIGINAL_WIDTH * WIDTH_SCALE;
  NEW_HEIGHT = DESIGN_HEIGHT * HEIGHT_SCALE;
}

void AppData::storeLevelCompletion(int id, bool b) {
  storeAt(levelsCompletion_, id, b, false);
}

void AppData::storeCharacterClothing(int id, int i) {
  storeAt(characterClothing_, id, i, -1);
}

void AppData::storeCharacterAccesory(int id, int i) {
  storeAt(characterAccesory_, id, i, -1);
}

bool AppData::saveData() {
  record_.set(LEVELS_COMPLETION, levelsCompletion_);
  record_.set(CHARACTER_CLOTHING, widened(characterClothing_));
  record_.set(CHARACTER_ACCESORY, widened(characterAccesory_));
  return record_.flush();
}

bool AppData::firstGame() {
  return getInstance()->firstGame_;
}

void AppData::setFirstGame(bool value) {
  const auto data = getInstance();
  data->firstGame_ = value;
  data->record_.set(FIRST_GAME, value);
  (void)data->record_.flush();
}

int AppData::galleryVisited() {
  return getInstance()->galleryVisited_;
}

void AppData::setGalleryVisited(int value) {
  const auto data = getInstance();
  data->galleryVisited_ = value;
  if (value != 1) return;
  data->record_.set(GALLERY_VISITED, std::int64_t{1});
  (void)data->record_.flush();
}
