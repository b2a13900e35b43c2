#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/art/ArtClass.h"
#include "runtime/display/Clip.h"

namespace rt {

// The art files under <assets>/art, made by art class name or by key. Promises:
// - class `Name` is art/classes/Name.svg; key "family.name" is art/family/name.svg unless it was
//   mapped to a class; a key without a dot is art/<key>.svg;
// - each file is parsed once; every create returns a new clip, its artKey the key or name asked;
// - a missing file or a key or name that cannot be a file name throws ArtError naming what was
//   asked for and the file looked for; a bad file throws its loader error, and is tried again on
//   the next call.
class ArtLibrary {
 public:
  // `assetFolder` holds art/ (and the game's other assets).
  explicit ArtLibrary(std::filesystem::path assetFolder);

  // The process-wide library, at the folder given by useAssetFolder or else the one found by
  // findAssetFolder. Tests drop it through resetAll.
  static ArtLibrary& shared();
  // --assets: makes the shared library read this folder from now on.
  static void useAssetFolder(std::filesystem::path assetFolder);

  const std::filesystem::path& assetFolder() const { return folder_; }
  std::filesystem::path artFolder() const { return folder_ / "art"; }

  // The game's key registry: keys that name an art class resolve to that class's file.
  void mapKeyToClass(const std::string& key, const std::string& className);

  std::shared_ptr<Clip> createByKey(const std::string& key);
  std::shared_ptr<Clip> createByClass(const std::string& className);
  std::shared_ptr<const ArtClass> classForKey(const std::string& key);
  std::shared_ptr<const ArtClass> classByName(const std::string& className);

  std::filesystem::path fileForKey(const std::string& key) const;
  std::filesystem::path fileForClass(const std::string& className) const;

  // An art file that a key or class name reaches, with that key or name.
  struct Entry {
    std::string key;  // classes/X.svg is "X", family/name.svg "family.name", name.svg "name"
    std::filesystem::path file;
  };
  // Every such file, sorted by key.
  std::vector<Entry> list() const;
  std::shared_ptr<const ArtClass> classFor(const Entry& entry);

 private:
  std::shared_ptr<const Clip> load(const std::string& asked, const std::filesystem::path& file);

  std::filesystem::path folder_;
  std::map<std::string, std::string> keyClasses_;
  std::map<std::string, std::shared_ptr<const Clip>> templates_;  // by file
};

}  // namespace rt
