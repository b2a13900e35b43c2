#include "runtime/device/Log.h"

#include <cstdio>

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
    sink()(level, line);
    return;
  }
  if (level == Level::Debug && !g_verbose) return;
  std::fprintf(stderr, "mossmend %s: %s\n", tag(level), line.c_str());
}

}  // namespace rt::log
