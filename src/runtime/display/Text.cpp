/*
 * Measures lines through one shared measurer, or by an estimate while none is set, and joins them
 * into the box that Text also uses for hit tests.
 */
#include "runtime/display/Text.h"

#include <algorithm>

namespace rt {

namespace {
TextMeasurer& measurer() {
  static TextMeasurer m;
  return m;
}

// Counts code points, not bytes, so accented names are not measured wide.
std::size_t glyphCount(const std::string& s) {
  // UTF-8 continuation bytes have the top bits 10 and are skipped: a two-byte é counts once.
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

void setTextMeasurer(TextMeasurer m) {
  measurer() = std::move(m);
}

TextMetrics measureText(const std::string& text, double size, bool bold) {
  if (measurer()) return measurer()(text, size, bold);
  // Four regular glyphs at size 20 come out 44.8 wide, 15.2 above the baseline and 4.8 below.
  return {static_cast<double>(glyphCount(text)) * size * (bold ? 0.62 : 0.56), size * 0.76,
          size * 0.24};
}

std::shared_ptr<DisplayObject> Text::clone() const {
  auto out = std::make_shared<Text>(text_, size_, color_, bold_, align_);
  copyPropertiesTo(*out);
  out->opacity_ = opacity_;
  return out;
}

Rect Text::contentBounds() const {
  if (text_.empty()) return {};
  Rect r;
  std::size_t start = 0;
  double baseline = 0;
  while (start <= text_.size()) {
    // On the last line find returns npos, which min turns into the text's end; start then passes
    // size() and the loop stops.
    const std::size_t end = std::min(text_.find('\n', start), text_.size());
    const TextMetrics m = measureText(text_.substr(start, end - start), size_, bold_);
    const double left = align_ == TextAlign::Left     ? 0
                        : align_ == TextAlign::Center ? -m.width / 2
                                                      : -m.width;
    r = r.united(Rect::of(left, baseline - m.ascent, m.width, m.ascent + m.descent));
    baseline += size_ * 1.2;
    start = end + 1;
  }
  return r;
}

}  // namespace rt
