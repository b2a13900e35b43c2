/*
 * Carries a bag that is shown either open or tied and drops it into a tray raised from the bottom
 * edge. activate shows the bag open, lets it follow the finger and raises the tray; SnappingTool's
 * animate later runs startTimeline, which ties the bag and flies it.
 */
#include "tools/PoopBinTool.h"

#include "data/SoundBootstrap.h"
#include "runtime/lifetime/Self.h"

PoopBinTool::PoopBinTool()
    : SnappingTool("tools.poop_bin_view"),
      tray_("tools.bin_view"),
      opened_(view->getChildByName("opened")),
      wrapped_(view->getChildByName("wrapped")) {
  addChildAt(tray_.clip(), 0);
  wrapped_->setVisible(false);
}

void PoopBinTool::activate() {
  view->setVisible(true);
  followWith(view);
  isIdle = false;
  isAnimating = false;
  isActive = false;
  unwrap();
  setAlpha(1);
  setVisible(true);
  // The flight leaves the bag at scale 0.4 and alpha 0, so both are put back before it is carried
  // again.
  view->setScale(1);
  view->setAlpha(1);
  tray_.slideUp();
}

void PoopBinTool::deactivate() {
  stopFollowing();
  view->setVisible(false);
  tray_.slideDown();
  setRotation(0);
  isAnimating = false;
  isActive = false;
  isIdle = false;
}

const rt::Point& PoopBinTool::getPoint() {
  const rt::Point p = toLayer({view->x(), view->y()});
  return refill(p.x, p.y);
}

void PoopBinTool::setCoords(rt::Point pt) {
  const rt::Point p = localMatrix().inverted().apply(pt);
  view->setPosition(p.x, p.y);
}

void PoopBinTool::wrapUp() {
  SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_BAG_CRUMBLE);
  wrapped_->setVisible(true);
  opened_->setVisible(false);
}

void PoopBinTool::unwrap() {
  wrapped_->setVisible(false);
  opened_->setVisible(true);
}

rt::anim::Timeline PoopBinTool::startTimeline() {
  isIdle = false;
  wrapUp();
  const auto self = rt::self(this);
  const auto& tray = tray_.clip();
  auto t = rt::anim::timeline(self);
  // The bag is above the tray at 0.7 s, hangs until 1.0, has sunk and faded by 2.0, and reportDone
  // follows 0.2 s later.
  t.to(view, 0.7, {{"x", tray->x()}, {"y", 160}}, {.ease = rt::ease::sineInOut}, 0)
      .to(view, 1, {{"x", tray->x()}, {"y", tray->y() + 30}, {"scale", 0.4}, {"autoAlpha", 0}},
          {.ease = rt::ease::sineIn}, 1.0)
      .call({self, &PoopBinTool::reportDone}, 2.2);
  return t;
}
