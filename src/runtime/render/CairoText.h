#pragma once

#include <cairo.h>

#include <string>

#include "runtime/display/Text.h"
#include "runtime/image/CairoHandles.h"

namespace rt {

// Text through Cairo with DejaVu Sans (found by fontconfig). Metrics are unhinted, so a text
// measures the same at every scale it is drawn at. Cairo's fonts are not safe across threads (its
// font caches abort and deadlock when used at once), so every use of a font here, its release
// included, holds one lock: texts are shaped and rasterized by one thread at a time, any thread.
TextMetrics measureCairoText(const std::string& line, double size, bool bold);

// The glyph coverage of a text's lines, laid out as rt::Text lays them out (baseline of the first
// line at y = 0, alignment about x = 0, lines size·1.2 apart), rasterized under a transform.
// Painting a colour through it where its corner says gives the pixels drawing the text there in
// that colour would: glyphs land on whole pixels, so only the transform's fraction of a pixel
// shapes the picture. Only the part inside `clip` (device pixels) is kept.
struct TextCoverage {
  CairoSurface mask;  // A8; none when the text leaves no ink inside the clip
  int left = 0, top = 0;
  bool cut = false;  // the clip took part of the ink away
};
TextCoverage rasterizeText(const Text& text, const Matrix& toDevice, const Rect& clip);

// Makes rt::Text bounds come from the same font the renderer draws with. Warns once when
// fontconfig resolves DejaVu Sans to another family.
void installCairoTextMeasurer();

}  // namespace rt
