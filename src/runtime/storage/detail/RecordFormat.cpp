/*
 * Turns a record's values into one line of checksummed JSON and back. Writing wraps each list
 * under its element type and stores a checksum of the version, name and values as serialised.
 * Reading checks nesting, then syntax, then the identifying fields, then the checksum recomputed
 * from the parsed values, and converts the values last. Both directions go through the same
 * serialisation and checksum code, so a change there makes files already written fail the check.
 */
#include "runtime/storage/detail/RecordFormat.h"

#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "runtime/storage/detail/Crc32.h"

namespace rt {

namespace {

using Json = nlohmann::json;

// Also part of the checksum. Reading accepts this number alone, so raising it refuses existing
// files.
constexpr int kVersion = 1;
constexpr const char* kFormat = "mossmend-record";
// The file's object, "values", a list's object and the list itself.
constexpr int kDeepestNesting = 4;

// Lists carry their element type, so an empty list of integers comes back as one.
Json toJson(const StoredValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using T = std::decay_t<decltype(v)>;
        // A list becomes an object with one member, such as {"ints":[1,2]}, while a scalar stays
        // bare.
        if constexpr (std::is_same_v<T, std::vector<bool>>)
          return Json{{"bools", v}};
        else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>)
          return Json{{"ints", v}};
        else
          return v;
      },
      value);
}

std::optional<std::int64_t> toInteger(const Json& j) {
  // The parser holds non-negative integers as unsigned, so they are range-checked before the cast:
  // 9223372036854775808 is refused instead of turning negative. Floats such as 1.0 are refused
  // too.
  if (j.is_number_integer() && j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (j.is_number_integer()) return j.get<std::int64_t>();
  return std::nullopt;
}

std::optional<StoredValue> fromJson(const Json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (const auto i = toInteger(j)) return *i;
  // Exactly one member is allowed, so an object with both lists, or with anything beside one, is
  // refused.
  if (!j.is_object() || j.size() != 1) return std::nullopt;
  if (const auto it = j.find("bools"); it != j.end() && it->is_array()) {
    std::vector<bool> list;
    for (const auto& e : *it) {
      if (!e.is_boolean()) return std::nullopt;
      list.push_back(e.get<bool>());
    }
    return list;
  }
  if (const auto it = j.find("ints"); it != j.end() && it->is_array()) {
    std::vector<std::int64_t> list;
    for (const auto& e : *it) {
      const auto i = toInteger(e);
      if (!i) return std::nullopt;
      list.push_back(*i);
    }
    return list;
  }
  return std::nullopt;
}

std::string dump(const Json& j) {
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default one would throw.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string checksumOf(std::string_view name, const Json& values) {
  // Serialised strings have their newlines escaped, so the "\n" separators stay unambiguous. The
  // library keeps object keys sorted, so the order of keys in the file does not affect the result.
  std::string covered = std::to_string(kVersion) + "\n" + dump(Json(name)) + "\n" + dump(values);
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(crc32(covered)));
  return hex;
}

// Counts brackets outside strings, so that nesting no record can hold is refused before the
// parser or the checksum's serialisation recurse into it.
bool nestedTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    // Brackets inside a string are data: a key "[[[[[" adds no depth, and a backslash shields the
    // next character, so \" does not end the string.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

std::optional<StoredValues> refuse(std::string* fault, std::string why) {
  if (fault) *fault = std::move(why);
  return std::nullopt;
}

}  // namespace

std::string formatRecordText(std::string_view name, const StoredValues& values) {
  // Starts as an object, so a record without values is written as {} and not null, which reading
  // would refuse.
  Json body = Json::object();
  for (const auto& [key, value] : values)
    body[key] = toJson(value);
  Json file = {{"format", kFormat},
               {"version", kVersion},
               {"name", name},
               {"values", body},
               {"checksum", checksumOf(name, body)}};
  return dump(file) + "\n";
}

std::optional<StoredValues> parseRecordText(std::string_view text, std::string_view name,
                                            std::string* fault) {
  if (text.empty()) return refuse(fault, "the file is empty");
  if (nestedTooDeep(text)) return refuse(fault, "nested deeper than a record can hold");
  // With exceptions off, bad syntax comes back as a discarded value.
  const Json file = Json::parse(text.begin(), text.end(), nullptr, false);
  if (file.is_discarded()) return refuse(fault, "not valid JSON (truncated or altered)");
  if (!file.is_object()) return refuse(fault, "not a record (no JSON object)");
  const auto format = file.find("format");
  if (format == file.end() || *format != kFormat) return refuse(fault, "not a record file");
  const auto version = file.find("version");
  if (version == file.end() || *version != kVersion) return refuse(fault, "unknown record version");
  const auto stored = file.find("name");
  if (stored == file.end() || !stored->is_string() || *stored != name)
    return refuse(fault, "holds another record");
  const auto body = file.find("values");
  if (body == file.end() || !body->is_object()) return refuse(fault, "has no values");
  const auto checksum = file.find("checksum");
  if (checksum == file.end() || !checksum->is_string() || *checksum != checksumOf(name, *body))
    return refuse(fault, "checksum mismatch (the values were altered)");

  // Filled locally, so one bad value refuses the whole record and no partial result gets out.
  StoredValues values;
  for (const auto& [key, j] : body->items()) {
    auto value = fromJson(j);
    if (!value) return refuse(fault, "key \"" + key + "\" holds a value a record cannot hold");
    values.emplace(key, std::move(*value));
  }
  return values;
}

}  // namespace rt
