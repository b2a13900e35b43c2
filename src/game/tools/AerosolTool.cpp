/*
 * Plays a timed breathing treatment started by one press on the tool's button. Activation resets
 * the picture, arms the button and shows the hint; the press starts a main timeline, which
 * launches a second one for the breaths and later fires the stars and the completion. The two
 * timelines run independently, so disconnecting has to kill both.
 */
#include "tools/AerosolTool.h"

#include "components/particlefx/BlastCartoonStarsEffect.h"
#include "components/tutorial/Tutorial.h"
#include "data/SoundBootstrap.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

namespace {
// Four breaths of 1.2 + 1.1 s take 9.2 s, so started at 2 s they end at 11.2 s, just before the
// completion at 11.5 s.
constexpr int kBreaths = 4;
constexpr double kInhale = 1.2;
constexpr double kExhale = 1.1;
// The hint's finger rests on the button this long.
constexpr double kTapHold = 0.2;
// On the mask, which the art puts over the bear's muzzle.
constexpr rt::Point kStarsInView{253, 198};
}  // namespace

AerosolTool::AerosolTool()
    : ArtTool("tools.aerosol_view"),
      onButton_(view->getChildByName("onButton")),
      gas_(view->getChildByName("gas")),
      faceMask_(view->getChildByName("faceMask")),
      tutorial_(Tutorial::create()),
      stars_(rt::create<ToolBurst>(std::make_shared<BlastCartoonStarsEffect>())) {
  view->setMouseEnabled(true);
  view->setMouseChildren(true);
  for (const auto& child : view->children())
    child->setMouseEnabled(true);
  onButton_->setAlpha(1);
  faceMask_->setAlpha(0);
}

void AerosolTool::activate() {
  rt::tween::to(shared_from_this(), 1, {{"autoAlpha", 1}}, {.ease = rt::ease::sineOut});
  isAnimating = false;
  getMouseUp().removeAll();
  // A one-time listener: after the press only another activate arms the button again.
  onButton_->pointer().mouseDown.addOnce(rt::self(this), &AerosolTool::pressed);
  // A tap on the middle of the button, where a child's finger starts the treatment.
  const rt::Rect button = onButton_->getBounds(view.get());
  tutorial_->showGestureIn({.down = {button.x + button.width / 2, button.y + button.height / 2},
                            .path = {},
                            .hold = kTapHold},
                           view);
  gas_->setAlpha(0);
  faceMask_->setAlpha(0);
  onButton_->setAlpha(1);
}

void AerosolTool::animate() {
  if (isAnimating) return;
  isAnimating = true;
  tutorial_->stopTutorial();
  onButton_->setAlpha(0);
  const auto self = rt::self(this);
  treatment_ = rt::anim::timeline(self);
  // The last number of each step is its start in seconds from the press. The mask is fully in at
  // 1.5 s, the breaths start at 2 s, and the fade runs from 10.5 to 11.5 s, over the end of the
  // last exhale.
  treatment_.to(faceMask_, 1, {{"autoAlpha", 1}}, {.ease = rt::ease::sineOut}, 0.5)
      .call({self, &AerosolTool::breathe}, 2.0)
      .to(self, 1, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn}, 10.5)
      .call({self, &AerosolTool::endTreatment}, 10.5)
      .call({self, &AerosolTool::finish}, 11.5);
}

// One timeline repeated as a whole, so every breath starts from the first one's values.
void AerosolTool::breathe() {
  const auto self = rt::self(this);
  // The repeat counts the extra rounds, so 3 gives four breaths.
  breaths_ = rt::anim::timeline(self, {.repeat = kBreaths - 1});
  breaths_.call({self, &AerosolTool::inhale}, 0)
      .to(gas_, kInhale, {{"scale", 1}, {"autoAlpha", 1}}, 0)
      .call({self, &AerosolTool::exhale}, kInhale)
      .to(gas_, kExhale, {{"scale", 1.5}, {"autoAlpha", 0}}, kInhale);
}

void AerosolTool::inhale() {
  action.dispatch();
  SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_AIR_MASK);
}

void AerosolTool::endTreatment() {
  isAnimating = false;
  stars_->fire(*view, kStarsInView);
  tutorial_->stopTutorial();
  onButton_->setAlpha(1);
}

void AerosolTool::disconnect() {
  treatment_.kill();
  breaths_.kill();
  tutorial_->hideTutorial();
  ArtTool::disconnect();
}
