#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt::svg {

// A value that does not read; the loader adds the file and line.
class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads SVG number lists: numbers split by whitespace and at most one comma.
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  // Skips whitespace and one comma; true when something is left.
  bool more();
  double number();
  // An arc flag: a single 0 or 1, which needs no separator after it.
  bool flag();
  bool peekNumberStart() const;
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void advance() { ++pos_; }
  void skipSpace();

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A plain number with an optional "px".
double parseLength(std::string_view text);
// A number or a percentage, as a fraction when it is one.
double parseFraction(std::string_view text, bool* wasPercent = nullptr);
std::vector<double> parseNumbers(std::string_view text);

struct Color {
  std::uint32_t rgb = 0;
  bool none = false;
};
// "none", #rgb, #rrggbb, rgb(r, g, b) and the common colour names.
Color parseColor(std::string_view text);
// The id of "url(#id)", or empty when the text is not a url.
std::string parseUrl(std::string_view text);

Matrix parseTransform(std::string_view text);

// data-frames: "2", "2-4", "1,3" and mixes; frames count from 1.
inline constexpr int kMaxFrame = 10000;
std::vector<int> parseFrames(std::string_view text);
// data-labels: "open:1 closed:2".
std::map<std::string, int> parseLabels(std::string_view text);

std::string_view trim(std::string_view text);

}  // namespace rt::svg
