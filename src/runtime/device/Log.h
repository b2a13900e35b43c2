#pragma once

#include <functional>
#include <string>

namespace rt::log {

enum class Level { Debug, Info, Warning, Error };

// Lines go to stderr; debug lines only when verbose. Control bytes in a line (a newline, an
// escape) are written as \xNN.
void setVerbose(bool verbose);
bool verbose();
void write(Level level, const std::string& line);
inline void debug(const std::string& line) {
  write(Level::Debug, line);
}
inline void info(const std::string& line) {
  write(Level::Info, line);
}
inline void warning(const std::string& line) {
  write(Level::Warning, line);
}
inline void error(const std::string& line) {
  write(Level::Error, line);
}

// Tests catch the lines instead of letting them reach stderr; an empty sink restores stderr.
using Sink = std::function<void(Level, const std::string&)>;
void setSink(Sink sink);

}  // namespace rt::log
