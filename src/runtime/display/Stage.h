#pragma once

#include "runtime/display/Container.h"

namespace rt {

// The root of what is shown. It knows the screen's size and DPI, where the pointer is, and
// carries the per-frame, resize and device lifecycle notices.
class Stage : public Container {
 public:
  Stage(int width, int height, double dpi) : width_(width), height_(height), dpi_(dpi) {}

  const char* className() const override { return "Stage"; }

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // The full-screen size of the device; the same as the stage on the desktop.
  int fullScreenWidth() const { return width_; }
  int fullScreenHeight() const { return height_; }
  // The whole screen the stage shows on, bands included, in the same pixels: the stage's own size
  // unless the host letterboxes it.
  int screenWidth() const { return screenWidth_ > 0 ? screenWidth_ : width_; }
  int screenHeight() const { return screenHeight_ > 0 ? screenHeight_ : height_; }
  void setScreenSize(int width, int height) { screenWidth_ = width, screenHeight_ = height; }
  double dpi() const { return dpi_; }
  // 7 mm of this screen in stage pixels, the least a child's fingertip can aim at; a screen that
  // does not say its DPI counts as a desktop monitor's 96.
  double fingertipPixels() const { return fingertipPixelsAt(dpi_); }
  static double fingertipPixelsAt(double dpi) { return kFingertipMm / 25.4 * (dpi > 0 ? dpi : 96); }
  static constexpr double kFingertipMm = 7;
  void setSize(int width, int height) { width_ = width, height_ = height; }
  void setDpi(double dpi) { dpi_ = dpi; }

  Point pointer() const { return pointer_; }
  void setPointer(Point p) { pointer_ = p; }
  bool pointerDown() const { return pointerDown_; }
  void setPointerDown(bool down) { pointerDown_ = down; }

  // Once per displayed frame, after the animation clock advanced.
  Signal<>& enterFrame() { return enterFrame_; }
  Signal<>& resized() { return resized_; }
  Signal<>& activated() { return activated_; }
  Signal<>& deactivated() { return deactivated_; }
  // Every pointer press, move and release on the stage, whatever is under it.
  Signal<PointerEvent&>& stageMouseDown() { return stageMouseDown_; }
  Signal<PointerEvent&>& stageMouseMove() { return stageMouseMove_; }
  Signal<PointerEvent&>& stageMouseUp() { return stageMouseUp_; }

 private:
  int width_;
  int height_;
  double dpi_;
  int screenWidth_ = 0, screenHeight_ = 0;
  Point pointer_;
  bool pointerDown_ = false;
  Signal<> enterFrame_, resized_, activated_, deactivated_;
  Signal<PointerEvent&> stageMouseDown_, stageMouseMove_, stageMouseUp_;
};

}  // namespace rt
