/*
 * Runs the popup flights as tweens of x, y and scale together.
 */
#include "mobile/ui/windows/WindowMotion.h"

#include "runtime/anim/Tween.h"

namespace WindowMotion {

void flyIn(const std::shared_ptr<rt::DisplayObject>& window, rt::Point start,
           double elasticPeriod) {
  rt::tween::Options options;
  // A negative period counts as 0 and leaves the ease unset.
  if (elasticPeriod > 0) options.ease = rt::ease::elasticOut(0, elasticPeriod);
  // The tween ends at the window's present values, so place and scale the window before this call.
  rt::tween::from(window, 0.6, {{"x", start.x}, {"y", start.y}, {"scale", 0}}, options);
}

void flyBack(const std::shared_ptr<rt::DisplayObject>& window, rt::Point corner,
             rt::anim::Callback atEnd) {
  rt::tween::to(window, 0.6, {{"x", corner.x}, {"y", corner.y}, {"scale", 0}},
                {.ease = rt::ease::elasticOut(0, 15), .onComplete = std::move(atEnd)});
}

void remove(rt::DisplayObject& window) {
  if (window.parent()) window.removeFromParent();
}

}  // namespace WindowMotion
