#pragma once

#include <cairo.h>

#include <string>

#include "runtime/display/Text.h"

namespace rt {

// Text through Cairo with DejaVu Sans (found by fontconfig). Metrics are unhinted, so a text
// measures the same at every scale it is drawn at.
void selectTextFont(cairo_t* cr, double size, bool bold);
TextMetrics measureCairoText(const std::string& line, double size, bool bold);
// Draws the text's lines with the current source, laid out as rt::Text lays them out (baseline of
// the first line at y = 0, alignment about x = 0, lines size·1.2 apart).
void drawTextLines(cairo_t* cr, const Text& text);

// Makes rt::Text bounds come from the same font the renderer draws with. Warns once when
// fontconfig resolves DejaVu Sans to another family.
void installCairoTextMeasurer();

}  // namespace rt
