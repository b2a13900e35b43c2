#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/art/ArtClass.h"
#include "runtime/display/Clip.h"
#include "runtime/lifetime/Singleton.h"

// The art registry: every art key of the game and the art class it is drawn from.
// Promises:
// - one instance for the run, reached by getInstance(), filled on the first call and never changed;
// - 250 keys in registry order, each with one art class, no art class under two keys;
// - a key whose row names no class is an art class of its own, named like the key;
// - the art library learns every key that names a class, so the key reaches that class's file;
// - art that is asked for and missing from the art library throws rt::ArtError.
class Blueprint_SD {
 public:
  struct Entry {
    std::string key;
    std::string artClass;
  };

  explicit Blueprint_SD(rt::SingletonKey);
  static std::shared_ptr<Blueprint_SD> getInstance();

  // A new instance of the key's art class; none for a key the registry does not hold.
  std::shared_ptr<rt::Clip> getAsset(const std::string& id) const;
  // The key's art class, loaded but not instantiated; none for a key the registry does not hold.
  std::shared_ptr<const rt::ArtClass> getClass(const std::string& id) const;
  // The name of the key's art class; none for a key the registry does not hold.
  std::optional<std::string> artClassOf(const std::string& id) const;
  const std::vector<Entry>& entries() const { return entries_; }
  // Whether any screen creates the key's art: "tools.awareness_circle_view" is registered to keep
  // the registry whole, is never created and has no art file.
  static bool isDrawn(const std::string& key);

 private:
  std::vector<Entry> entries_;
  std::map<std::string, std::string> byKey_;
};
