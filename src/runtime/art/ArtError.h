#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// Everything that goes wrong with art: a bad or unsupported file, or art that is not there.
// what() reads "art FILE:LINE: problem" (without ":LINE" when no line applies).
class ArtError : public std::runtime_error {
 public:
  ArtError(std::string file, int line, const std::string& problem);

  const std::string& file() const { return file_; }
  // 0 when the problem is not tied to a line.
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

}  // namespace rt
