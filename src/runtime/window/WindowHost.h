#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageFit.h"

namespace rt {

struct WindowOptions {
  std::optional<int> width, height;  // --size; else the display's size when full screen
  // --dpi, the stage's; else the display's (0 when it does not say) over the scale the stage is
  // shown at, so the stage's pixels measure what they show on the glass
  std::optional<double> dpi;
  bool fullscreen = false;
  // A window narrower than this (width / height) shows a stage of this shape, between bands.
  double narrowest = 0;
  // False runs frames back to back, never sleeping, each told that a 60th of a second passed as
  // at 60 Hz: the game moves on per frame as it would on the screen (benchmarks of the frame).
  bool paced = true;
};

enum class PointerPhase { Press, Move, Release };

// An SDL2 window titled "Mossmend" showing a stage. Promises:
// - every frame runs the frame handler, then draws what changed of the stage, at its own size,
//   and shows it scaled to the window, letterboxed: through a streaming texture where SDL draws
//   on a graphics card, else straight on the window's surface; a frame in which nothing
//   changed draws, uploads and shows nothing; frames are paced at 60 Hz (vsync where the
//   display has it, else by sleeping);
// - with --verbose, every few seconds a debug line gives the frame time's median and worst and
//   the share of the screen redrawn;
// - mouse and the first finger of a touch are one pointer in stage pixels, mapped through the
//   letterbox; mouse events that SDL makes up from touches are dropped, so nothing comes twice;
// - the bars beside a letterboxed stage carry on its edge rows or columns;
// - losing focus or being minimised reports inactive once; regaining it reports active once;
// - Esc leaves full screen; closing the window or Ctrl+Q ends run().
class WindowHost {
 public:
  struct Handlers {
    std::function<void(PointerPhase, Point)> pointer;  // as events arrive, before the frame
    std::function<void(bool active)> activation;
    std::function<void(double seconds)> frame;  // the real time since the last frame
  };

  // Opens the window, or returns null with "no display found: …" in `error`.
  static std::unique_ptr<WindowHost> open(const WindowOptions& options, std::string* error);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // The stage size and DPI to build the stage with.
  int stageWidth() const;
  int stageHeight() const;
  double dpi() const;
  bool fullscreen() const;
  // Where the stage shows when the window opens: the window's size and the stage's place in it.
  StageFit screen() const;

  // Runs frames until the window is closed or quit() is called.
  void run(const Stage& stage, const Handlers& handlers);
  // Runs one frame, paced like run(); false once the window is closed or quit() was called.
  bool step(const Stage& stage, const Handlers& handlers);
  void quit();
  // The share of the screen the last frame redrew (0 when it drew nothing).
  double redrawn() const;
  // Shows a message box over the window until the player closes it.
  void showError(const std::string& message) const;

 private:
  struct Impl;
  struct Key {
    explicit Key() = default;
  };

 public:
  // Only open() can make one.
  WindowHost(Key, std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
