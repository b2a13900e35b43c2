#include "runtime/render/CairoText.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "runtime/device/Log.h"
#include "runtime/image/CairoHandles.h"

namespace rt {

namespace {

constexpr const char* kFamily = "DejaVu Sans";

struct FontOptionsDeleter {
  void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
};

const cairo_font_options_t* unhinted() {
  static const std::unique_ptr<cairo_font_options_t, FontOptionsDeleter> options = [] {
    std::unique_ptr<cairo_font_options_t, FontOptionsDeleter> o(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(o.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o.get(), CAIRO_HINT_STYLE_NONE);
    return o;
  }();
  return options.get();
}

cairo_t* measuringContext() {
  thread_local CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  thread_local CairoContext context(cairo_create(surface.get()));
  return context.get();
}

struct FcPatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};

void warnUnlessDejaVu() {
  std::unique_ptr<FcPattern, FcPatternDeleter> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>(kFamily)));
  if (!pattern) return;
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, FcPatternDeleter> match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* family = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
      std::string(reinterpret_cast<const char*>(family)) != kFamily)
    log::warning(std::string("text: ") + kFamily + " is not installed (fonts-dejavu-core); " +
                 "texts are drawn with " +
                 (family ? reinterpret_cast<const char*>(family) : "no font"));
}

// Cairo puts a context into a permanent error state on malformed UTF-8, so every text is checked
// first; bad bytes become U+FFFD.
std::string validUtf8(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t length = c < 0x80           ? 1
                               : (c >> 5) == 0x6  ? 2
                               : (c >> 4) == 0xE  ? 3
                               : (c >> 3) == 0x1E ? 4
                                                  : 0;
    bool ok = length != 0 && i + length <= s.size();
    for (std::size_t k = 1; ok && k < length; ++k)
      ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (ok && length > 1) {
      std::uint32_t cp = c & (0x7F >> length);
      for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
      ok = cp >= least[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    }
    if (ok) {
      out.append(s, i, length);
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

bool drawable(double size) {
  return size > 0 && std::isfinite(size);
}

}  // namespace

void selectTextFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, kFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_set_font_options(cr, unhinted());
}

TextMetrics measureCairoText(const std::string& line, double size, bool bold) {
  if (!drawable(size)) return {};
  cairo_t* cr = measuringContext();
  selectTextFont(cr, size, bold);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  cairo_text_extents_t text;
  cairo_text_extents(cr, validUtf8(line).c_str(), &text);
  return {text.x_advance, font.ascent, font.descent};
}

void drawTextLines(cairo_t* cr, const Text& text) {
  if (!drawable(text.fontSize()) || text.text().empty()) return;
  selectTextFont(cr, text.fontSize(), text.bold());
  const std::string& all = text.text();
  std::size_t start = 0;
  double baseline = 0;
  while (start <= all.size()) {
    const std::size_t end = std::min(all.find('\n', start), all.size());
    const std::string line = validUtf8(all.substr(start, end - start));
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    const double left = text.align() == TextAlign::Left     ? 0
                        : text.align() == TextAlign::Center ? -extents.x_advance / 2
                                                            : -extents.x_advance;
    cairo_move_to(cr, left, baseline);
    cairo_show_text(cr, line.c_str());
    baseline += text.fontSize() * 1.2;
    start = end + 1;
  }
  cairo_new_path(cr);
}

void installCairoTextMeasurer() {
  static const bool checked = (warnUnlessDejaVu(), true);
  (void)checked;
  setTextMeasurer(measureCairoText);
}

}  // namespace rt
