#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace rt {

// What a record can hold under a key: a Boolean, an integer, or a list of either.
using StoredValue = std::variant<bool, std::int64_t, std::vector<bool>, std::vector<std::int64_t>>;

// A record's contents, keyed by name.
using StoredValues = std::map<std::string, StoredValue>;

}  // namespace rt
