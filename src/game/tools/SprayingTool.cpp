/*
 * Cycles a spray's child pictures while its loop sound plays. activate starts the following, the
 * animation and the sound; update then counts counter_ down, frameFor turns it into an index and
 * show reveals that picture alone. Clearing isAnimating in deactivate is what halts the cycle.
 */
#include "tools/SprayingTool.h"

#include "data/SoundBootstrap.h"

SprayingTool::SprayingTool(const Setup& setup) : ArtTool(setup.artKey), setup_(setup) {
  for (int i = 0; i < setup.maxFrames; ++i) {
    const auto frame = view->getChildByName(setup.framePrefix + std::to_string(i));
    if (!frame) break;
    frame->setVisible(false);
    frames_.push_back(frame);
  }
  // Every spray works at its hotspot, where the finger holds it.
  keepHotspotUnderTheFinger();
}

void SprayingTool::activate() {
  setVisible(true);
  setAlpha(1);
  isAnimating = false;
  followFinger();
  animate();
  SoundBootstrap::sfxGroup->play(setup_.loopKey, {.volume = setup_.loopVolume,
                                                  .loops = -1,
                                                  .allowMultiple = false,
                                                  .allowInterrupt = true,
                                                  .seamlessLoop = true});
}

void SprayingTool::deactivate() {
  if (setup_.stopLoop)
    SoundBootstrap::sfxGroup->stop(setup_.loopKey);
  else
    SoundBootstrap::sfxGroup->pause(setup_.loopKey);
  isAnimating = false;
}

void SprayingTool::update(double dt) {
  if (!isAnimating) return;
  counter_ -= dt;
  if (counter_ < 0) {
    counter_ = COUNTER_VALUE;
    // Returning here keeps the old picture for this update; otherwise the reset value 0.2 falls
    // into the top band and frame 2 shows at once.
    if (setup_.keepFrameOnReset) return;
  }
  show(frameFor(counter_));
}

const rt::Point& SprayingTool::getPoint() {
  return setup_.pointAtHotspot ? hotspotPoint() : refill(x(), y());
}

rt::Point SprayingTool::workingEnd() {
  return setup_.actsByHotspot ? hotspotMiddle() : getPoint();
}

// The counter falls, so the frames run 2, 1, 0: 0.15 gives 2, 0.1 gives 1 and 0.05 gives 0.
int SprayingTool::frameFor(double c) const {
  if (c < COUNTER_VALUE / 3) return 0;
  if (c < 2 * COUNTER_VALUE / 3) return 1;
  return c <= COUNTER_VALUE ? 2 : -1;
}

void SprayingTool::show(int frame) {
  for (std::size_t i = 0; i < frames_.size(); ++i)
    frames_[i]->setVisible(static_cast<int>(i) == frame);
}
