#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The art registry: every art key of the game and the art class it is drawn from.
// Promises:
// - one instance for the run, reached by getInstance(), filled on the first call and never changed;
// - 250 keys in registry order, each with one art class, no art class under two keys;
// - a key whose row names no class is an art class of its own, named like the key.
class Blueprint_SD {
  struct Key {};

 public:
  struct Entry {
    std::string key;
    std::string artClass;
  };

  explicit Blueprint_SD(Key);
  static std::shared_ptr<Blueprint_SD> getInstance();

  // None for a key the registry does not hold.
  std::optional<std::string> getClass(const std::string& id) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  static inline std::shared_ptr<Blueprint_SD> instance_;
  std::vector<Entry> entries_;
  std::map<std::string, std::string> byKey_;
};
