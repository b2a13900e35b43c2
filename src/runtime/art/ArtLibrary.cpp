/*
 * Turns a key or class name into a path under the art folder, loads that file into a template, and
 * hands out ArtClass objects or clones made from it. The fileFor methods check each word before it
 * becomes part of a path; load then checks the file itself and keeps the parsed template by path.
 * One process-wide library is built on first use from a static state, which useAssetFolder or a
 * reset replaces. Listing goes the other way, from the files found to the names that reach them.
 */
#include "runtime/art/ArtLibrary.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "runtime/art/ArtError.h"
#include "runtime/art/detail/ArtLoader.h"
#include "runtime/art/detail/AssetFolder.h"
#include "runtime/device/Resets.h"

namespace rt {

namespace {

constexpr const char* kClassFolder = "classes";

// Keys and names become file names, so only plain words may reach the file system.
bool isWord(std::string_view text) {
  // The empty test is needed because all_of is true for an empty range.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

void requireWord(std::string_view text, std::string_view what) {
  if (!isWord(text))
    throw ArtError(std::string(what), 0,
                   "is not an art name (letters, digits, '_' and '-' only, around one dot for a "
                   "key)");
}

struct Shared {
  std::optional<std::filesystem::path> folder;
  std::unique_ptr<ArtLibrary> library;
};

Shared& sharedState() {
  static Shared s;
  // Registered once, on first use. A reset drops the chosen folder as well as the library, so the
  // next shared() searches for a folder again.
  static const OnReset onReset([] { s = Shared{}; });
  return s;
}

}  // namespace

ArtLibrary::ArtLibrary(std::filesystem::path assetFolder) : folder_(std::move(assetFolder)) {}

ArtLibrary& ArtLibrary::shared() {
  Shared& s = sharedState();
  if (!s.library)
    s.library =
        std::make_unique<ArtLibrary>(s.folder ? *s.folder : findAssetFolder(executableFolder()));
  return *s.library;
}

void ArtLibrary::useAssetFolder(std::filesystem::path assetFolder) {
  Shared& s = sharedState();
  s.folder = std::move(assetFolder);
  // Destroys the current library, so a reference taken from shared() earlier must not be used
  // after this. Its mapped keys and templates go with it.
  s.library.reset();
}

void ArtLibrary::mapKeyToClass(const std::string& key, const std::string& className) {
  keyClasses_[key] = className;
}

std::filesystem::path ArtLibrary::fileForClass(const std::string& className) const {
  requireWord(className, "class \"" + className + "\"");
  return artFolder() / kClassFolder / (className + ".svg");
}

std::filesystem::path ArtLibrary::fileForKey(const std::string& key) const {
  // The mapping is looked up first, so a mapped key may have any form; only its class name has to
  // be a plain word.
  if (const auto mapped = keyClasses_.find(key); mapped != keyClasses_.end())
    return fileForClass(mapped->second);
  const std::string what = "key \"" + key + "\"";
  const std::size_t dot = key.find('.');
  if (dot == std::string::npos) {
    requireWord(key, what);
    return artFolder() / (key + ".svg");
  }
  // Splits at the first dot: "ui.button" gives art/ui/button.svg. "ui.a.b" splits into "ui" and
  // "a.b" and is refused, because a dot is no word character; "ui." is refused for its empty name.
  const std::string family = key.substr(0, dot), name = key.substr(dot + 1);
  requireWord(family, what);
  requireWord(name, what);
  return artFolder() / family / (name + ".svg");
}

std::shared_ptr<const Clip> ArtLibrary::load(const std::string& asked,
                                             const std::filesystem::path& file) {
  const std::string path = file.string();
  // Keyed by path, so a mapped key and its class name share one template.
  auto cached = templates_.find(path);
  if (cached == templates_.end()) {
    // With an error code a failed lookup does not throw; it counts as no such file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
      throw ArtError(path, 0, "no such art file (asked for " + asked + ")");
    // A link may give art another name within the folder, never bring in a file from outside it.
    if (!resolveInside(artFolder(), file.lexically_relative(artFolder())))
      throw ArtError(path, 0, "leads out of the art folder (asked for " + asked + ")");
    // The file is parsed before emplace stores anything, so a loader that throws leaves no entry
    // behind.
    cached = templates_.emplace(path, loadArtFile(file)).first;
  }
  return cached->second;
}

std::shared_ptr<const ArtClass> ArtLibrary::classForKey(const std::string& key) {
  return std::make_shared<const ArtClass>(key, load("key \"" + key + "\"", fileForKey(key)));
}

std::shared_ptr<const ArtClass> ArtLibrary::classByName(const std::string& className) {
  return std::make_shared<const ArtClass>(
      className, load("class \"" + className + "\"", fileForClass(className)));
}

std::shared_ptr<Clip> ArtLibrary::createByKey(const std::string& key) {
  return classForKey(key)->create();
}

std::shared_ptr<Clip> ArtLibrary::createByClass(const std::string& className) {
  return classByName(className)->create();
}

std::vector<ArtLibrary::Entry> ArtLibrary::list() const {
  std::vector<Entry> entries;
  std::error_code ec;
  const std::filesystem::path art = artFolder();
  // A missing folder gives an empty list, and an error while walking ends the list early. An error
  // from is_regular_file skips just that entry, since increment overwrites ec.
  for (auto it = std::filesystem::recursive_directory_iterator(art, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".svg") continue;
    const std::filesystem::path relative = it->path().lexically_relative(art);
    const std::string stem = relative.stem().string();
    // Counts path parts: x.svg is 1 and ui/x.svg is 2. Deeper files match no branch below and are
    // left out.
    const auto depth = std::distance(relative.begin(), relative.end());
    const std::string folder = relative.begin()->string();
    if (!isWord(stem)) continue;
    if (depth == 1)
      entries.push_back({stem, it->path()});
    else if (depth == 2 && folder == kClassFolder)
      entries.push_back({stem, it->path()});
    else if (depth == 2 && isWord(folder))
      entries.push_back({folder + "." + stem, it->path()});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  return entries;
}

std::shared_ptr<const ArtClass> ArtLibrary::classFor(const Entry& entry) {
  return std::make_shared<const ArtClass>(entry.key, load("\"" + entry.key + "\"", entry.file));
}

}  // namespace rt
