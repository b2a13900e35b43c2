/*
 * Runs the jaws together with a sliding tray, which activate raises and deactivate lowers.
 * setThistle names the catch, closePliers uses that name as the frame of the jaws, and
 * throwThistle looks it up in kCatches to build the piece that falls. Both read closedState, which
 * opening the jaws leaves unchanged.
 */
#include "tools/PlierTool.h"

#include <array>

#include "data/SoundBootstrap.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/device/Random.h"

namespace {

struct Catch {
  const char* kind;
  const char* artKey;
  // Thistles land turned and straighten as they fall; piranhas keep their drawn pose.
  bool turned;
  double dropVolume;
};

constexpr std::array<Catch, 5> kCatches{{
    {"spike", "tools.tray_thistle_view", true, 0.1},
    {"ball", "tools.tray_thistle_ball_view", true, 0.1},
    {"red", "tools.tray_piranha_red_view", false, 1},
    {"blue", "tools.tray_piranha_blue_view", false, 1},
    {"orange", "tools.tray_piranha_orange_view", false, 1},
}};

// Returns a pointer into the constant table, valid for the whole run, or null for an unlisted kind
// such as the empty name held before setThistle.
const Catch* catchOf(const std::string& kind) {
  for (const auto& c : kCatches)
    if (kind == c.kind) return &c;
  return nullptr;
}

}  // namespace

PlierTool::PlierTool() : JawsTool("tools.pliers_tool_view"), tray_("tools.tray_view") {
  // Index 0 puts the tray behind the jaws.
  addChildAt(tray_.clip(), 0);
  tray_.clip()->getChildByName("hotspot")->setVisible(false);
  keepHotspotUnderTheFinger();
}

void PlierTool::activate() {
  JawsTool::activate();
  tray_.slideUp();
}

void PlierTool::deactivate() {
  JawsTool::deactivate();
  tray_.slideDown();
}

void PlierTool::openPliers() {
  JawsTool::openPliers();
  setInput(true);
}

void PlierTool::closePliers() {
  SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_PLIER_PULL);
  view->gotoAndStop(closedState);
  setInput(false);
  opened = false;
}

bool PlierTool::checkPlierInTray() const {
  return tray_.clip()->getChildByName("hotspot")->hitTestObject(*hotspot);
}

void PlierTool::throwThistle() {
  const Catch* held = catchOf(closedState);
  if (held == nullptr) return;
  const auto& tray = tray_.clip();
  auto caught = AssetFactory::getAsset(held->artKey);
  if (held->turned) caught->setRotation(-105);
  // Carries the jaws' tip from the tool's space to the tray's by subtracting the tray's position:
  // view at 300, hotspot at 20 and tray at 100 give 220 at scale 1. The asset's own scale is read
  // here, before it is set to 1 below.
  caught->setPosition(view->x() + hotspot->x() * caught->scaleX() - tray->x(),
                      view->y() + hotspot->y() * caught->scaleY() - tray->y());
  tray->addChild(caught);
  caught->setScale(1);
  rt::anim::delayedCall(0.25,
                        {weak_from_this(), [volume = held->dropVolume] { playDrop(volume); }});
  // The fall is between 25 and 65 units, so pieces settle at different heights.
  const double fall = 25 + 40 * rt::random();
  rt::tween::to(caught, 0.7, {{"y", caught->y() + fall}, {"rotation", 0}},
                {.ease = rt::ease::bounceOut});
}

void PlierTool::setInput(bool on) {
  setMouseEnabled(on);
  setMouseChildren(on);
}

void PlierTool::playDrop(double volume) {
  SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_TRAY_DROP, {.volume = volume});
}
