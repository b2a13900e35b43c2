/*
 * Parses the attribute values of an art file: numbers, colours, transforms, frame lists and
 * labels. NumberScanner walks a text with a position that moves only forward; more() steps over
 * the separator and number() reads the value after it, so list readers alternate the two. The
 * readers of a single number reject text left over after the value with a ValueError. The view
 * trim() returns points into the caller's text and must not outlive it.
 */
#include "runtime/art/detail/SvgValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace rt::svg {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

double toRadians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

int parseFrameNumber(std::string_view text, std::string_view whole) {
  text = trim(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The check on end refuses trailing text such as "2x"; whole is the full attribute, used only in
  // the message.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw ValueError("frame " + inQuotes(text) + " in " + inQuotes(whole) + " is not a number");
  if (value < 1) throw ValueError("frames count from 1, not " + std::to_string(value));
  // Also limits how many entries one range in parseFrames() can add.
  if (value > kMaxFrame)
    throw ValueError("frame " + std::to_string(value) + " is past the last frame allowed (" +
                     std::to_string(kMaxFrame) + ")");
  return value;
}

const std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000}, {"white", 0xffffff},   {"red", 0xff0000},     {"lime", 0x00ff00},
    {"green", 0x008000}, {"blue", 0x0000ff},    {"yellow", 0xffff00},  {"cyan", 0x00ffff},
    {"aqua", 0x00ffff},  {"magenta", 0xff00ff}, {"fuchsia", 0xff00ff}, {"gray", 0x808080},
    {"grey", 0x808080},  {"silver", 0xc0c0c0},  {"maroon", 0x800000},  {"olive", 0x808000},
    {"navy", 0x000080},  {"purple", 0x800080},  {"teal", 0x008080},    {"orange", 0xffa500},
    {"pink", 0xffc0cb},  {"brown", 0xa52a2a},
};

std::uint32_t hexDigit(char c) {
  if (isDigit(c)) return static_cast<std::uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  throw ValueError("bad hex digit in colour");
}

std::uint32_t colorChannel(std::string_view text) {
  bool percent = false;
  const double v = parseFraction(text, &percent);
  // For a percentage v is already a fraction: 50% gives 127.5, which rounds to 128. Out-of-range
  // channels are held at 0 or 255.
  const double scaled = percent ? v * 255.0 : v;
  return static_cast<std::uint32_t>(std::lround(std::clamp(scaled, 0.0, 255.0)));
}

}  // namespace

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

void NumberScanner::skipSpace() {
  while (pos_ < text_.size() && isSpace(text_[pos_]))
    ++pos_;
}

bool NumberScanner::more() {
  skipSpace();
  // Just one comma is taken: in "1,,2" the second is left for number() to refuse. A comma at the
  // very end throws here.
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
    skipSpace();
    if (pos_ >= text_.size()) throw ValueError("a comma with no number after it");
  }
  return pos_ < text_.size();
}

bool NumberScanner::peekNumberStart() const {
  const char c = peek();
  return isDigit(c) || c == '.' || c == '-' || c == '+';
}

// Finds the longest run that forms a number, then converts just that run, so "10-5" reads as 10
// and -5 and "1.5.5" as 1.5 and .5. pos_ moves past the number only once it has converted.
double NumberScanner::number() {
  skipSpace();
  const std::size_t start = pos_;
  std::size_t p = pos_;
  if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
  const std::size_t digitsStart = p;
  while (p < text_.size() && isDigit(text_[p]))
    ++p;
  bool digits = p > digitsStart;
  if (p < text_.size() && text_[p] == '.') {
    ++p;
    const std::size_t fraction = p;
    while (p < text_.size() && isDigit(text_[p]))
      ++p;
    // Digits on either side of the point are enough: "5." and ".5" read, "." does not.
    digits = digits || p > fraction;
  }
  if (!digits) {
    const std::string_view rest = text_.substr(start, 12);
    throw ValueError("expected a number at " + inQuotes(rest.empty() ? "the end" : rest));
  }
  if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
    std::size_t e = p + 1;
    if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) ++e;
    // An e with no digits after it is not an exponent and stays unread: in "5em" the number is 5.
    if (e < text_.size() && isDigit(text_[e])) {
      while (e < text_.size() && isDigit(text_[e]))
        ++e;
      p = e;
    }
  }
  // from_chars takes no leading plus.
  const std::size_t from = text_[start] == '+' ? start + 1 : start;
  double value = 0;
  const auto [end, ec] = std::from_chars(text_.data() + from, text_.data() + p, value);
  // A value too large for a double throws here rather than going on as infinity.
  if (ec != std::errc() || end != text_.data() + p || !std::isfinite(value))
    throw ValueError("number " + inQuotes(text_.substr(start, p - start)) + " is out of range");
  pos_ = p;
  return value;
}

bool NumberScanner::flag() {
  skipSpace();
  const char c = peek();
  if (c != '0' && c != '1') throw ValueError("an arc flag must be 0 or 1");
  // Exactly one character is taken, so "01" is two flags where number() would read one value.
  ++pos_;
  return c == '1';
}

double parseLength(std::string_view text) {
  text = trim(text);
  if (text.ends_with("px")) text.remove_suffix(2);
  NumberScanner scan(text);
  const double value = scan.number();
  // In "12pt" the 12 reads and "pt" is left over, so it throws.
  if (scan.more())
    throw ValueError(inQuotes(text) + " is not a plain number (units other than px?)");
  return value;
}

double parseFraction(std::string_view text, bool* wasPercent) {
  text = trim(text);
  const bool percent = text.ends_with('%');
  if (percent) text.remove_suffix(1);
  NumberScanner scan(text);
  const double value = scan.number();
  if (scan.more()) throw ValueError(inQuotes(text) + " is not a number or a percentage");
  if (wasPercent) *wasPercent = percent;
  return percent ? value / 100.0 : value;
}

std::vector<double> parseNumbers(std::string_view text) {
  NumberScanner scan(text);
  std::vector<double> out;
  while (scan.more())
    out.push_back(scan.number());
  return out;
}

Color parseColor(std::string_view text) {
  text = trim(text);
  if (text == "none") return {0, true};
  if (text.starts_with('#')) {
    const std::string_view hex = text.substr(1);
    std::uint32_t rgb = 0;
    if (hex.size() == 3) {
      // Each digit is doubled: times 0x11 turns 8 into 0x88, so #f80 becomes 0xff8800.
      for (char c : hex)
        rgb = rgb << 8 | hexDigit(c) * 0x11;
    } else if (hex.size() == 6) {
      for (char c : hex)
        rgb = rgb << 4 | hexDigit(c);
    } else {
      throw ValueError("colour " + inQuotes(text) + " needs 3 or 6 hex digits");
    }
    return {rgb, false};
  }
  if (text.starts_with("rgb(") && text.ends_with(')')) {
    const std::string_view inner = text.substr(4, text.size() - 5);
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t comma; (comma = inner.find(',', from)) != std::string_view::npos;
         from = comma + 1)
      parts.push_back(inner.substr(from, comma - from));
    // The piece after the last comma is kept even if empty, so "rgb(1,2,)" has three parts and
    // fails on the last, which is no number.
    parts.push_back(inner.substr(from));
    if (parts.size() != 3) throw ValueError("colour " + inQuotes(text) + " needs three channels");
    return {colorChannel(parts[0]) << 16 | colorChannel(parts[1]) << 8 | colorChannel(parts[2]),
            false};
  }
  for (const auto& [name, rgb] : kNamedColors)
    if (text == name) return {rgb, false};
  throw ValueError("unknown colour " + inQuotes(text));
}

std::string parseUrl(std::string_view text) {
  text = trim(text);
  // Empty stands only for text that is not a url, since url(#) with no id throws.
  if (!text.starts_with("url(") || !text.ends_with(')')) return {};
  const std::string_view inner = trim(text.substr(4, text.size() - 5));
  if (!inner.starts_with('#') || inner.size() < 2)
    throw ValueError("paint " + inQuotes(text) + " must point at an id in this file: url(#id)");
  return std::string(inner.substr(1));
}

// Operations are multiplied on in the order written, so the rightmost acts on a point first:
// "translate(10) scale(2)" takes x = 1 to 2 and then to 12. Text with no operations gives the
// default Matrix.
Matrix parseTransform(std::string_view text) {
  Matrix result;
  std::size_t pos = 0;
  while (true) {
    while (pos < text.size() && (isSpace(text[pos]) || text[pos] == ','))
      ++pos;
    if (pos >= text.size()) break;
    const std::size_t open = text.find('(', pos);
    // A missing "(" makes close npos too, so the one test below covers both.
    const std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
    if (close == std::string_view::npos)
      throw ValueError("transform " + inQuotes(text) + " is missing a parenthesis");
    const std::string_view name = trim(text.substr(pos, open - pos));
    const std::vector<double> v = parseNumbers(text.substr(open + 1, close - open - 1));
    // Must be called before v is indexed, as v holds however many numbers were written.
    const auto need = [&](std::size_t lo, std::size_t hi) {
      if (v.size() < lo || v.size() > hi)
        throw ValueError(std::string(name) + "() in transform " + inQuotes(text) + " takes " +
                         std::to_string(lo) + (hi > lo ? " to " + std::to_string(hi) : "") +
                         " numbers");
    };
    Matrix m;
    if (name == "matrix") {
      need(6, 6);
      m = {v[0], v[1], v[2], v[3], v[4], v[5]};
    } else if (name == "translate") {
      need(1, 2);
      m = Matrix::translation(v[0], v.size() > 1 ? v[1] : 0);
    } else if (name == "scale") {
      need(1, 2);
      m = Matrix::scaling(v[0], v.size() > 1 ? v[1] : v[0]);
    } else if (name == "rotate") {
      need(1, 3);
      // One number turns about the origin and three about a point; two would leave the point half
      // given.
      if (v.size() == 2) need(1, 1);
      const double r = toRadians(v[0]);
      const Matrix turn{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
      // Moves the centre to the origin, turns, and moves back: rotate(90 10 10) takes (20,10) to
      // (10,20).
      m = v.size() == 3 ? Matrix::translation(v[1], v[2]) * turn * Matrix::translation(-v[1], -v[2])
                        : turn;
    } else if (name == "skewX") {
      need(1, 1);
      m = {1, 0, std::tan(toRadians(v[0])), 1, 0, 0};
    } else if (name == "skewY") {
      need(1, 1);
      m = {1, std::tan(toRadians(v[0])), 0, 1, 0, 0};
    } else {
      throw ValueError("unknown transform " + inQuotes(name));
    }
    result = result * m;
    pos = close + 1;
  }
  return result;
}

std::vector<int> parseFrames(std::string_view text) {
  std::vector<int> frames;
  if (trim(text).empty()) throw ValueError("data-frames is empty");
  std::size_t from = 0;
  // The <= lets an empty item after a trailing comma be reached, so "1," throws instead of passing
  // as "1".
  while (from <= text.size()) {
    std::size_t comma = text.find(',', from);
    if (comma == std::string_view::npos) comma = text.size();
    const std::string_view item = text.substr(from, comma - from);
    // A leading dash also counts as a range, so "-2" fails on its empty first number.
    const std::size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
      frames.push_back(parseFrameNumber(item, text));
    } else {
      const int first = parseFrameNumber(item.substr(0, dash), text);
      const int last = parseFrameNumber(item.substr(dash + 1), text);
      if (last < first) throw ValueError("frame range " + inQuotes(trim(item)) + " runs backwards");
      for (int f = first; f <= last; ++f)
        frames.push_back(f);
    }
    from = comma + 1;
  }
  // unique() removes only neighbours that are equal, so the sort must come first: "5,1-3,2" ends
  // as 1, 2, 3, 5.
  std::sort(frames.begin(), frames.end());
  frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
  return frames;
}

std::map<std::string, int> parseLabels(std::string_view text) {
  std::map<std::string, int> labels;
  std::size_t pos = 0;
  while (true) {
    while (pos < text.size() && isSpace(text[pos]))
      ++pos;
    if (pos >= text.size()) break;
    std::size_t end = pos;
    while (end < text.size() && !isSpace(text[end]))
      ++end;
    const std::string_view item = text.substr(pos, end - pos);
    // The last colon splits the item, so a name may hold colons: "a:b:3" gives frame 3 the name
    // "a:b".
    const std::size_t colon = item.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
      throw ValueError("label " + inQuotes(item) + " must read name:frame");
    const std::string name(item.substr(0, colon));
    const int frame = parseFrameNumber(item.substr(colon + 1), text);
    // Two names may share a frame, but a repeated name throws even if the frame is the same.
    if (!labels.emplace(name, frame).second)
      throw ValueError("label " + inQuotes(name) + " is given twice");
    pos = end;
  }
  return labels;
}

}  // namespace rt::svg
