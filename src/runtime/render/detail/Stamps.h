#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"
#include "runtime/render/Damage.h"
#include "runtime/render/detail/ColorTint.h"

namespace rt {

// Pictures of the looks that containers give their children (Container::childLook), each made
// for a size and an angle and then copied to whole pixels wherever a child of that look is drawn:
// a thousand particles cost a thousand small copies instead of a thousand outlines filled.
// Sizes are a sixteenth of an octave apart and angles close enough that a look's rim is never
// more than half a pixel from where it belongs; together with the whole-pixel placing, ink lands
// within 1.5 pixels of a plain draw. Children turned with a shear, mirrored, masked, clipped or
// larger than 32 pixels from their origin are drawn as usual.
class Stamps {
 public:
  struct Cell {
    std::vector<std::uint32_t> pixels;  // premultiplied ARGB, as the picture drawn into
    int width = 0, height = 0;
    int left = 0, top = 0;  // the picture's corner from the look's origin, in pixels
    std::uint64_t lastFrame = 0;
  };
  struct Stamp {
    const DisplayObject* child = nullptr;
    const Cell* cell = nullptr;  // none: drawn as usual
    int x = 0, y = 0;            // the picture's corner in device pixels
  };
  // The stamps of one container's children, in their order, for one device transform.
  struct Run {
    Matrix toDevice;
    std::vector<Stamp> stamps;
    std::uint64_t frame = 0;
  };
  // Draws a look's own content and its children (not its own transform, alpha or colour) into a
  // picture under a transform, clipped to `area`.
  using Painter = std::function<void(cairo_t*, const DisplayObject& look, const Matrix& toCell,
                                     const Rect& area)>;

  // Before the bands start: places every child that has a look and makes the pictures it lacks.
  // Nothing else changes the stamps, so the bands only read them.
  void prepare(const DisplayObject& root, const Matrix& toDevice, const Painter& paint);
  // The run prepared for a container drawn under `toDevice`, or null.
  const Run* runOf(const Container& container, const Matrix& toDevice) const;
  // Lets go of the runs, and of the pictures least recently used while they take more memory
  // than the cap.
  void endFrame();

  std::size_t bytes() const { return bytes_; }
  static constexpr std::size_t kCapBytes = std::size_t{8} << 20;

 private:
  struct Key {
    std::uint64_t look = 0;
    int size = 0, angle = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  void walk(const DisplayObject& o, const Matrix& parentToDevice, const DisplayObject& root,
            const Painter& paint);
  Stamp place(const DisplayObject& child, std::uint64_t look, const Matrix& toDevice,
              const Painter& paint);

  std::unordered_map<Key, Cell, KeyHash> cells_;
  std::unordered_map<std::uint64_t, double> radii_;  // each look's reach from its origin
  std::unordered_map<const Container*, Run> runs_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
};

// Copies stamps into the picture a Cairo context draws on, inside its clip (whole-pixel
// rectangles; any other clip leaves the drawing to Cairo). Between stamps the caller may draw
// with Cairo only after pause(); Cairo hears of the pixels written when it is paused or gone.
class StampWriter {
 public:
  StampWriter(cairo_t* cr, const Stamps::Run* run) : cr_(cr), run_(run) {}
  ~StampWriter() { pause(); }
  StampWriter(const StampWriter&) = delete;
  StampWriter& operator=(const StampWriter&) = delete;

  // Draws the run's child `index` from its picture, faded by `opacity` and coloured by `tint`
  // and by the child's own alpha and colour, and returns true; or returns false: the caller
  // draws it.
  bool draw(std::size_t index, const DisplayObject& child, double opacity, const ColorTint& tint);
  void pause();

 private:
  bool open();

  cairo_t* cr_;
  const Stamps::Run* run_;
  bool failed_ = false, opened_ = false, written_ = false;
  cairo_surface_t* surface_ = nullptr;  // the context's, not owned
  std::uint32_t* data_ = nullptr;
  int stride_ = 0;   // in pixels
  int offsetX_ = 0;  // device pixel to surface pixel
  int offsetY_ = 0;
  std::vector<PixelRect> clip_;  // in surface pixels
  PixelRect clipBounds_;
};

}  // namespace rt
