// Feeds arbitrary bytes to the record loader: it must refuse or accept them without crashing,
// and whatever it accepts must come back unchanged through a save and a load.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/storage/detail/RecordFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string fault;
  const auto values = rt::parseRecordText(text, "com.quillfen.stuff", &fault);
  if (!values) return 0;
  const auto again = rt::parseRecordText(rt::formatRecordText("com.quillfen.stuff", *values),
                                         "com.quillfen.stuff", &fault);
  if (!again || *again != *values) std::abort();
  return 0;
}
