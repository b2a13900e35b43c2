/*
 * Measures text and paints it into alpha masks with Cairo, in one font family. Both jobs hold the
 * same lock, share one measuring context and select the font through one helper, so layout and
 * painted glyphs agree. Rasterizing lays out the lines, unites their ink, maps that box to device
 * space, cuts it to the clip and paints what is left. Installing checks the font once and
 * registers the measuring function.
 */
#include "runtime/render/CairoText.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/device/Log.h"
#include "runtime/image/CairoHandles.h"

namespace rt {

namespace {

constexpr const char* kFamily = "DejaVu Sans";

struct FontOptionsDeleter {
  void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
};

// Hinting would fit glyphs and advances to the pixel grid, so that widths would not scale evenly
// with size. The options are built on first use and shared from then on.
const cairo_font_options_t* unhinted() {
  static const std::unique_ptr<cairo_font_options_t, FontOptionsDeleter> options = [] {
    std::unique_ptr<cairo_font_options_t, FontOptionsDeleter> o(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(o.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o.get(), CAIRO_HINT_STYLE_NONE);
    return o;
  }();
  return options.get();
}

std::mutex& fontLock() {
  static std::mutex lock;
  return lock;
}

// One for the process, used under the font lock: a context kept by a thread would release its
// font when the thread ends, outside the lock.
cairo_t* measuringContext() {
  // One pixel is enough, as nothing is painted here. The surface is declared before the context so
  // that it is destroyed after it.
  static const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  static const CairoContext context(cairo_create(surface.get()));
  return context.get();
}

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

struct FcPatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};

// Fontconfig answers with the nearest font when the wanted one is absent, so a match alone proves
// nothing and its family name has to be compared.
void warnUnlessDejaVu() {
  std::unique_ptr<FcPattern, FcPatternDeleter> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>(kFamily)));
  if (!pattern) return;
  // Both substitutions have to be applied to the pattern before FcFontMatch is called.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, FcPatternDeleter> match(FcFontMatch(nullptr, pattern.get(), &result));
  // Points into the match, so it is good only while the match lives; it stays null if no name was
  // found.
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
    // The high bits of the first byte give the sequence length; 0 marks a byte that cannot start
    // one, such as a stray continuation byte.
    const std::size_t length = c < 0x80           ? 1
                               : (c >> 5) == 0x6  ? 2
                               : (c >> 4) == 0xE  ? 3
                               : (c >> 3) == 0x1E ? 4
                                                  : 0;
    bool ok = length != 0 && i + length <= s.size();
    for (std::size_t k = 1; ok && k < length; ++k)
      ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (ok && length > 1) {
      // Strips the length bits, then appends six bits per following byte: C3 A9 gives 3, then 3 *
      // 64 + 0x29 = 0xE9.
      std::uint32_t cp = c & (0x7F >> length);
      for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      // The smallest code point that needs each length. A smaller value is an overlong form: C0 80
      // decodes to 0, below 0x80, and is refused. Surrogates are refused as well.
      const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
      ok = cp >= least[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    }
    if (ok) {
      out.append(s, i, length);
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      // Steps over one byte only, so that a valid character right after a bad byte is kept. A text
      // ending in a cut-off E2 82 yields two replacement characters.
      ++i;
    }
  }
  return out;
}

// NaN fails the first test and infinity the second.
bool drawable(double size) {
  return size > 0 && std::isfinite(size);
}

void selectTextFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, kFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_set_font_options(cr, unhinted());
}

struct Line {
  std::string text;
  double left = 0, baseline = 0;
};

// Lays the lines out with the font selected in `cr`, and unites their ink in user space.
std::vector<Line> layOut(cairo_t* cr, const Text& text, Rect& ink) {
  std::vector<Line> lines;
  const std::string& all = text.text();
  std::size_t start = 0;
  double baseline = 0;
  // The comparison includes the end, so "a\n" gives two lines, the second empty.
  while (start <= all.size()) {
    const std::size_t end = std::min(all.find('\n', start), all.size());
    Line line{validUtf8(all.substr(start, end - start)), 0, baseline};
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.text.c_str(), &extents);
    // Alignment is about x = 0 and uses the advance, not the ink: a centred line with an advance
    // of 20 starts at -10.
    line.left = text.align() == TextAlign::Left     ? 0
                : text.align() == TextAlign::Center ? -extents.x_advance / 2
                                                    : -extents.x_advance;
    // Spaces have an advance but no ink, and must not stretch the box.
    if (extents.width > 0 && extents.height > 0)
      ink = ink.united(Rect::of(line.left + extents.x_bearing, baseline + extents.y_bearing,
                                extents.width, extents.height));
    lines.push_back(std::move(line));
    // At font size 10 the baselines are 0, 12 and 24.
    baseline += text.fontSize() * 1.2;
    start = end + 1;
  }
  return lines;
}

}  // namespace

// Treats the text as a single line; a newline is not split here. An undrawable size gives empty
// metrics without touching Cairo.
TextMetrics measureCairoText(const std::string& line, double size, bool bold) {
  if (!drawable(size)) return {};
  const std::lock_guard lock(fontLock());
  cairo_t* cr = measuringContext();
  selectTextFont(cr, size, bold);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  cairo_text_extents_t text;
  cairo_text_extents(cr, validUtf8(line).c_str(), &text);
  return {text.x_advance, font.ascent, font.descent};
}

TextCoverage rasterizeText(const Text& text, const Matrix& toDevice, const Rect& clip) {
  if (!drawable(text.fontSize()) || text.text().empty()) return {};
  // Taken first, so that it is let go last: the context below releases its font on the way out.
  const std::lock_guard lock(fontLock());
  cairo_t* measure = measuringContext();
  Matrix turn = toDevice;
  // Glyph extents depend on scale and rotation but not on position, so the translation is dropped
  // for measuring.
  turn.tx = turn.ty = 0;
  setMatrix(measure, turn);
  selectTextFont(measure, text.fontSize(), text.bold());
  Rect ink;
  const std::vector<Line> lines = layOut(measure, text, ink);
  // The context is shared, and measureCairoText sets no matrix of its own, so the turn must not
  // stay behind.
  cairo_identity_matrix(measure);
  if (ink.empty) return {};

  // Two pixels of margin take in the antialiasing.
  const Rect device = toDevice.apply(ink);
  const double l = std::floor(device.left()) - 2, t = std::floor(device.top()) - 2;
  const Rect padded =
      Rect::of(l, t, std::ceil(device.right()) + 2 - l, std::ceil(device.bottom()) + 2 - t);
  const Rect kept = padded.intersected(clip);
  // Sizes that are not finite must be turned away before the casts to int below.
  if (kept.empty || !std::isfinite(kept.width) || !std::isfinite(kept.height) || kept.width < 1 ||
      kept.height < 1)
    return {};
  TextCoverage coverage;
  coverage.left = static_cast<int>(std::floor(kept.left()));
  coverage.top = static_cast<int>(std::floor(kept.top()));
  // Set as soon as the clip takes away part of the padded box, even if that is only margin.
  coverage.cut = kept.width < padded.width || kept.height < padded.height;
  // Rounding outward on both sides keeps partly covered pixels: 3.4 to 10.2 becomes columns 3 up
  // to 11, a width of 8.
  const int width = static_cast<int>(std::ceil(kept.right())) - coverage.left;
  const int height = static_cast<int>(std::ceil(kept.bottom())) - coverage.top;
  coverage.mask.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
  CairoContext cr(cairo_create(coverage.mask.get()));
  Matrix placed = toDevice;
  // Moves the kept corner to the mask's origin: with left = 100, device x 105 lands in column 5.
  placed.tx -= coverage.left;
  placed.ty -= coverage.top;
  setMatrix(cr.get(), placed);
  selectTextFont(cr.get(), text.fontSize(), text.bold());
  // An A8 surface stores alpha alone, so opaque paint records pure coverage and the colour has no
  // effect.
  cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
  for (const Line& line : lines) {
    cairo_move_to(cr.get(), line.left, line.baseline);
    cairo_show_text(cr.get(), line.text.c_str());
  }
  // A Cairo error sticks to its context, so one test here covers all the drawing calls above, as
  // well as a mask surface that could not be created.
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return {};
  // Pending drawing has to be finished before the mask's pixels are read directly.
  cairo_surface_flush(coverage.mask.get());
  return coverage;
}

void installCairoTextMeasurer() {
  // A static initializer runs once, so repeated installs do not repeat the warning, while the
  // measurer is set on each call.
  static const bool checked = (warnUnlessDejaVu(), true);
  (void)checked;
  setTextMeasurer(measureCairoText);
}

}  // namespace rt
