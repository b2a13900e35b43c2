#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "runtime/display/Text.h"
#include "runtime/render/CairoText.h"

namespace rt {

// The glyph coverage of the texts of a frame, rasterized once for all bands and kept while a
// text keeps its words, font, alignment and transform (up to a whole-pixel move). Safe to use
// from several threads at once; coverage not asked for in a frame is let go at its end.
class TextPictures {
 public:
  struct Placed {
    std::shared_ptr<const TextCoverage> coverage;  // none when the text leaves no ink
    int left = 0, top = 0;                         // the coverage's corner in device pixels
  };
  Placed coverageOf(const Text& text, const Matrix& toDevice, const Rect& clip);
  void endFrame();

 private:
  struct Entry {
    std::weak_ptr<const DisplayObject> owner;  // a new text at the same address is not this one
    std::string words;
    double size = 0;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    Matrix placement;  // toDevice with its translation cut to the fraction of a pixel
    double wholeX = 0, wholeY = 0;
    Rect clip;
    std::shared_ptr<const TextCoverage> coverage;
    std::atomic<std::uint64_t> lastFrame = 0;  // stamped by bands holding the lock shared

    // Whether the kept coverage serves the text at `at` moved to the whole pixel (atX, atY).
    bool holds(const Text& text, const Matrix& at, double atX, double atY,
               const Rect& clipNow) const;
    Placed placed(double atX, double atY) const;
  };
  std::shared_mutex mutex_;
  std::unordered_map<const Text*, Entry> entries_;
  std::uint64_t frame_ = 1;
};

}  // namespace rt
