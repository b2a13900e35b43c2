#pragma once

#include <memory>

#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// The map's sideways scroller: the player's drag with inertia, and the timed pans that show the
// whole map or bring a level button to the middle. Promises:
// - made through create, which adopts the content as its only child and listens for presses on
//   it; scrolling is horizontal only;
// - while scrollable, update moves the content by 1.5 × the pointer's step, read in the
//   scroller's space converted twice, and after a release lets it glide, losing 14 % a frame;
//   the content's x stays within [minX, 0];
// - any release ends a drag, wherever it lands;
// - a pan turns scrollable and input off until the content arrives, and sends scrolled once,
//   after the pan's delay and duration; stopShowCase drops both and leaves the content where it is.
class ScrollableLevelSelect : public rt::Container, public rt::TwoStep {
 public:
  static constexpr double DRAG_FACTOR = 1.5;
  static constexpr double FRICTION = 0.86;
  static constexpr double MIN_STEP = 0.02;
  static constexpr double SHOWCASE_TIME = 6;
  static constexpr double SHOWCASE_DELAY = 0.5;
  static constexpr double SCROLL_TIME = 5;
  static constexpr double SCROLL_DELAY = 0.1;

  ScrollableLevelSelect(rt::CreateKey, std::shared_ptr<rt::Container> content);
  // The flags are taken for the caller's benefit; the map only ever scrolls sideways.
  static std::shared_ptr<ScrollableLevelSelect> create(std::shared_ptr<rt::Container> content,
                                                       bool horizontal, bool vertical);

  const char* className() const override { return "ScrollableLevelSelect"; }

  // minX = NEW_WIDTH − w.
  void setLimit(double w);
  double minX() const { return minX_; }
  // One step of dragging and inertia; counted per frame, so dt is not used.
  void update(double dt);
  // The first-visit pan: from the map's right end towards the target button (or the left end).
  void doShowcase(const std::shared_ptr<rt::DisplayObject>& target);
  // The pan that centres a level button.
  void scrollTo(const std::shared_ptr<rt::DisplayObject>& button);
  void stopShowCase();
  void enableButtons();
  void disableButtons();
  void addHelicopter(const std::shared_ptr<rt::DisplayObject>& helicopter);

  const std::shared_ptr<rt::Container>& content() const { return content_; }
  double step() const { return step_; }
  bool dragging() const { return down_; }

  bool scrollable = true;
  rt::Signal<> scrolled;

 private:
  void init() override;
  void listenForPress();
  void onPress(rt::PointerEvent& e);
  void onRelease(rt::PointerEvent& e);
  double pointerX() const;
  void pan(double target, double duration, double delay);
  void onPanEnded();
  void dispatchScrolled();
  void setInput(bool on);
  // A pan over the whole map in fullTime; 0 when the map is no wider than the screen.
  double panTime(double distance, double fullTime) const;

  std::shared_ptr<rt::Container> content_;
  double minX_ = 0;
  bool down_ = false;
  double previous_ = 0;
  double step_ = 0;
};
