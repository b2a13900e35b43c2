/*
 * Turns the carried magnifier into a short stroke game played with a file. animate grows the
 * glass, swaps the lens for the first picture from setViews and brings in the file. Pressing the
 * file drags it, and update turns quick leftward movement over the hotspot into calls to stroke.
 * Three strokes lead through end to finish, which dispatches complete. iterator carries the stroke
 * count, while polishing_ and ending_ hold the opening and closing timelines. setViews has to come
 * before animate for a picture to appear.
 */
#include "tools/PolishTool.h"

#include <algorithm>
#include <string>

#include "components/particlefx/BlastCartoonStarsEffect.h"
#include "components/tutorial/Tutorial.h"
#include "data/AppData.h"
#include "data/SoundBootstrap.h"
#include "runtime/anim/Tween.h"
#include "runtime/input/Drag.h"
#include "runtime/lifetime/Self.h"

namespace {
constexpr int kStrokes = 3;
constexpr double kStrokeLength = 25;
// A stroke is the length within this time: about 125 units a second, a child's quick stroke.
constexpr double kStrokeSpan = 0.2;
// The hint's strokes run this far either side of the part's middle, quickly leftwards.
constexpr double kHintReach = 50;
constexpr double kHintStrokeSpeed = 450;
constexpr rt::Point kPictureAt{-270, -15};
constexpr rt::Point kFileAt{-20, -62};
constexpr double kLensAside = 280;
constexpr const char* kPolishSounds[kStrokes] = {
    SoundBootstrap::SOUND_POLISH_0, SoundBootstrap::SOUND_POLISH_1, SoundBootstrap::SOUND_POLISH_2};
}  // namespace

PolishTool::PolishTool()
    : ArtTool("menu.polish_tool_view"),
      magnifier_(view->getChild<rt::Container>("magnifier")),
      lens_(magnifier_->getChildByName("glass")),
      container_(view->getChild<rt::Container>("container")),
      pile_(view->getChild<rt::Container>("pile")),
      dust_(view->getChild<rt::Container>("dust")),
      spot_(view->getChildByName("hotspot")),
      tutorial_(Tutorial::create()),
      stars_(std::make_shared<BlastCartoonStarsEffect>()),
      burst_(rt::create<ToolBurst>(stars_)) {
  // The lens is what the care stage holds against the hooves or the teeth.
  hotspot = lens_;
  magnifier_->setScale(0.5);
  pile_->setVisible(false);
  dust_->setVisible(false);
  spot_->setAlpha(0);
  pile_->getChildByName("hotspot")->setAlpha(0);
  view->setMouseEnabled(true);
  view->setMouseChildren(true);
  // The magnifier and the dust take no presses, so they cannot catch one meant for the file.
  for (const auto& child : view->children())
    child->setMouseEnabled(child != magnifier_ && child != dust_);
}

void PolishTool::setViews(const std::vector<std::shared_ptr<rt::Clip>>& views) {
  viewsVect = views;
  // Just the first view is shown. With an empty list magnified answers null, and its callers skip
  // the picture while the strokes still count.
  if (!viewsVect.empty()) {
    const auto& picture = viewsVect.front();
    picture->setPosition(kPictureAt.x, kPictureAt.y);
    picture->setScale(1);
    container_->addChild(picture);
  }
  container_->setVisible(false);
}

void PolishTool::activate() {
  // Once polishing has begun the glass must stay put, so a new pick-up is ignored.
  if (isAnimating) return;
  followFinger();
  isIdle = false;
  isAnimating = false;
  isActive = false;
  isPolishing = false;
}

void PolishTool::deactivate() {
  tutorial_->stopTutorial();
  stopFollowing();
  setRotation(0);
  isAnimating = false;
  isIdle = false;
  // Put down, it is no longer busy: a deactivated tool left current must not hold the shelf.
  isActive = false;
}

void PolishTool::animate() {
  // Only the carried glass lets go here; the file, once dragged, is the polishing's own.
  if (rt::draggedObject().get() == this) rt::stopDrag();
  if (isAnimating) return;
  isAnimating = true;
  isActive = true;
  isIdle = false;
  getMouseUp().removeAll();
  // finish runs 0.35 s into the closing timeline, while the glass goes on shrinking until 0.7 s. A
  // restart in that gap would otherwise have two tweens pulling at its scale.
  rt::tween::killTweensOf(magnifier_);
  const auto self = rt::self(this);
  polishing_ = rt::anim::timeline(self);
  // The glass is full size at 0.5 s, lens and picture cross-fade until 0.8 s, and the file arrives
  // at 0.9 s. The calls at 0.5 s and 0.9 s prepare the alpha that the fades beside them start
  // from.
  polishing_.to(magnifier_, 0.5, {{"scale", 1}}, {.ease = rt::ease::sineOut}, 0)
      .call({self, &PolishTool::showPicture}, 0.5)
      .to(lens_, 0.3, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn}, 0.5)
      .to(container_, 0.3, {{"autoAlpha", 1}}, {.ease = rt::ease::sineOut}, 0.5)
      .call({self, &PolishTool::bringFile}, 0.9)
      .to(pile_, 0.3, {{"autoAlpha", 1}}, {.ease = rt::ease::sineOut}, 0.9);
}

void PolishTool::setCoords(rt::Point pt) {
  // The tool's origin stops 280 to the right of the point: for x 100 it glides to 380.
  rt::tween::to(shared_from_this(), 0.5, {{"x", pt.x + kLensAside}, {"y", pt.y}},
                {.ease = rt::ease::sineOut});
}

void PolishTool::showPicture() {
  // The picture has kStrokes + 1 parts, 0 to 3: part 0 is the starting look and each stroke
  // reveals one more.
  for (int i = 0; i <= kStrokes; ++i)
    if (const auto part = magnified(i)) part->setVisible(i == 0);
  container_->setAlpha(0);
  container_->setVisible(true);
}

void PolishTool::bringFile() {
  pile_->setAlpha(0);
  pile_->setVisible(true);
  pile_->setPosition(kFileAt.x, kFileAt.y);
  iterator = 0;
  way_.clear();
  tutorial_->showGesture(fileGesture());
  pile_->setMouseEnabled(true);
  // Listens from here until end removes the same handler, so each polishing pairs one add with one
  // remove.
  pile_->pointer().mouseDown.add(rt::self(this), &PolishTool::filePressed);
}

void PolishTool::filePressed(rt::PointerEvent&) {
  tutorial_->stopTutorial();
  rt::startDrag(pile_);
}

TutorialPointer::Gesture PolishTool::fileGesture() const {
  const double scale = AppData::getInstance()->appScaleY;
  const auto middle = [scale](const rt::DisplayObject& o) {
    // Bounds come in stage coordinates and are divided by the scale to give design units.
    const rt::Rect b = o.getBounds(nullptr);
    return rt::Point{(b.x + b.width / 2) / scale, (b.y + b.height / 2) / scale};
  };
  // The file follows the finger as it was taken, so the finger goes down on the file's own
  // hotspot and that is what it brings onto the part.
  const rt::Point file = middle(*pile_->getChildByName("hotspot"));
  const rt::Point part = middle(*spot_);
  TutorialPointer::Gesture g{.down = file, .path = {}, .hold = 0};
  // Each stroke adds two points, right of the part and then left of it: for a middle at 300 the
  // finger goes to 350 and strokes to 250, three times over.
  for (int i = 0; i < kStrokes; ++i) {
    g.path.push_back({{part.x + kHintReach, part.y}});
    g.path.push_back({{part.x - kHintReach, part.y}, kHintStrokeSpeed});
  }
  return g;
}

void PolishTool::update(double dt) {
  clock_ += dt;
  if (!spot_->hitTestObject(*pile_->getChildByName("hotspot"))) return;
  const double x = pile_->x();
  way_.push_back({clock_, x});
  // Marks older than 0.2 s leave the window; the tiny tolerance keeps a rounding error in the
  // summed clock from dropping a mark that is just on the limit.
  while (way_.size() > 1 && clock_ - way_.front().time > kStrokeSpan + 1e-9)
    way_.pop_front();
  double rightmost = x;
  for (const auto& mark : way_)
    rightmost = std::max(rightmost, mark.x);
  // Distance counts leftwards from the rightmost recent mark: 200, 190, 170 gives 30 and is a
  // stroke, while exactly 25 is not. Moving right makes the present x the rightmost, so it gives
  // 0.
  if (rightmost - x <= kStrokeLength || isPolishing) return;
  stroke();
  way_.clear();
  // The next stroke is measured from here, so one long pull cannot count the same distance twice.
  way_.push_back({clock_, x});
}

void PolishTool::stroke() {
  isPolishing = true;
  for (const auto& puff : dust_->children()) {
    puff->setVisible(false);
    puff->setAlpha(1);
  }
  dust_->setVisible(true);
  // iterator indexes the sounds and the dust, both numbered from 0 to 2, so a value of 3 must not
  // get past this point.
  if (iterator >= kStrokes) return;
  // The first stroke has iterator 0 and shows part 1 with dust_0; the third shows part 3 with
  // dust_2. Parts shown earlier stay visible.
  if (const auto part = magnified(iterator + 1)) part->setVisible(true);
  const auto self = rt::self(this);
  const auto puff = dust_->getChildByName("dust_" + std::to_string(iterator));
  puff->setVisible(true);
  rt::tween::to(puff, 0.4, {{"autoAlpha", 0}},
                {.ease = rt::ease::sineIn, .onComplete = {self, &PolishTool::dustSettled}});
  SoundBootstrap::sfxGroup->play(kPolishSounds[iterator], {.allowMultiple = true});
  ++iterator;
  // Beyond this point is the third stroke's work alone: stars at the lens, then end after 0.3 s.
  if (iterator < kStrokes) return;
  burst_->fire(*magnifier_, {lens_->x(), lens_->y()});
  SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_STARS, {.allowMultiple = true});
  // The burst just made keeps its own lifetimes; the later ones are shorter.
  stars_->lifeTime->setRange(0.3, 0.7);
  ending_ = rt::anim::timeline(self);
  ending_.call({self, &PolishTool::end}, 0.3);
}

void PolishTool::end() {
  const auto self = rt::self(this);
  // The file may still be in the hand, and its drag would go on moving it during the fade.
  if (rt::draggedObject() == pile_) rt::stopDrag();
  tutorial_->stopTutorial();
  pile_->pointer().mouseDown.remove(self, &PolishTool::filePressed);
  ending_ = rt::anim::timeline(self);
  ending_.to(pile_, 0.3, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn}, 0)
      .to(lens_, 0.3, {{"autoAlpha", 1}}, {.ease = rt::ease::sineIn}, 0)
      .to(container_, 0.3, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn}, 0)
      .to(magnifier_, 0.4, {{"scale", 0.5}}, {.ease = rt::ease::sineInOut}, 0.3)
      .call({self, &PolishTool::finish}, 0.35);
}

void PolishTool::finish() {
  isAnimating = false;
  isIdle = true;
  // The tool still counts as busy after its work, until deactivate or a fresh activate clears the
  // flag.
  isActive = true;
  complete.dispatch();
}

std::shared_ptr<rt::DisplayObject> PolishTool::getPileHotspot() const {
  return pile_->getChildByName("glass");
}

std::shared_ptr<rt::DisplayObject> PolishTool::magnified(int i) const {
  if (viewsVect.empty()) return nullptr;
  return viewsVect.front()->getChildByName("magnify_" + std::to_string(i));
}

void PolishTool::disconnect() {
  // Both timelines hold calls back into this tool, so they are stopped before the base drops the
  // listeners and the remaining tweens.
  polishing_.kill();
  ending_.kill();
  tutorial_->hideTutorial();
  ArtTool::disconnect();
}
