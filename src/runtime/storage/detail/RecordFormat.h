#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/storage/StoredValue.h"

namespace rt {

// The text of a record file: JSON carrying the record's name, its values and a checksum over the
// values. Promises:
// - parseRecordText(formatRecordText(name, values), name) gives back exactly `values`;
// - any text that is not such a file for `name` (truncated, altered, another record's, values of
//   a type a record cannot hold) is refused with the fault in `fault`; it never throws.
std::string formatRecordText(std::string_view name, const StoredValues& values);
std::optional<StoredValues> parseRecordText(std::string_view text, std::string_view name,
                                            std::string* fault);

}  // namespace rt
