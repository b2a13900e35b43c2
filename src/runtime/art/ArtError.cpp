/*
 * Builds the error text from file, line and problem.
 */
#include "runtime/art/ArtError.h"

namespace rt {

namespace {
std::string describe(const std::string& file, int line, const std::string& problem) {
  std::string text = "art " + file;
  if (line > 0) text += ":" + std::to_string(line);
  return text + ": " + problem;
}
}  // namespace

// The base class initialises first, so describe() reads file before it is moved into file_.
ArtError::ArtError(std::string file, int line, const std::string& problem)
    : std::runtime_error(describe(file, line, problem)), file_(std::move(file)), line_(line) {}

}  // namespace rt
