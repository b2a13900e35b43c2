#include "runtime/device/Log.h"

#include <cstdio>
#include <string>

namespace rt::log {

namespace {
bool g_verbose = false;
Sink& sink() {
  static Sink s;
  return s;
}
const char* tag(Level level) {
  switch (level) {
    case Level::Debug:
      return "debug";
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "";
}
// Lines carry outside text (file names, art, saved values): control bytes are shown as \xNN, so
// none can move the terminal's cursor, clear it or forge a line of its own.
std::string escaped(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
      continue;
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
  }
  return out;
}
}  // namespace

void setVerbose(bool v) {
  g_verbose = v;
}
bool verbose() {
  return g_verbose;
}
void setSink(Sink s) {
  sink() = std::move(s);
}

void write(Level level, const std::string& line) {
  if (sink()) {
    sink()(level, escaped(line));
    return;
  }
  if (level == Level::Debug && !g_verbose) return;
  std::fprintf(stderr, "mossmend %s: %s\n", tag(level), escaped(line).c_str());
}

}  // namespace rt::log
