#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CareStageTest.h"
#include "data/ToolsManager.h"
#include "levels/CareLevel.h"
#include "levels/LevelCreator.h"
#include "menu/listitems/SequencingItem.h"
#include "states/levelstates/CareState.h"
#include "tools/GenericTool.h"

// One pet's treatment room, entered straight from the start of its level (the comic skipped) on
// the headless 1024 x 768 stage, the level updated every frame as the level manager does. The
// finger presses shelf items and carries the tool like a player's: a press holds the finger
// down, moves drag it along, release lifts it.
class CareRoomTest : public CareStageTest {
 protected:
  void SetUp() override {
    CareStageTest::SetUp();
    updateLevelEachFrame();
  }
  // Starts the game over on a stage of another size; no room is open then.
  void restartOn(int width, int height) {
    level = nullptr;
    restart();
    startStage(width, height);
    updateLevelEachFrame();
  }

  // Opens the room of the care level with this care id (0 puppy … 5 bear); a room open before is
  // left the normal way first.
  void enterRoom(int careId) {
    if (level) level->fsm.changeState(nullptr);
    level = nullptr;
    levels = std::make_unique<LevelCreator>();
    for (const auto& generic : levels->getLevels()) {
      const auto care = std::dynamic_pointer_cast<CareLevel>(generic);
      if (care && care->careID == careId) level = care;
    }
    ASSERT_NE(level, nullptr) << "no care level " << careId;
    level->resetLevel();
    level->startLevel();
    level->goToNextState();
    state = std::dynamic_pointer_cast<CareState>(level->fsm.current());
    ASSERT_NE(state, nullptr);
    frames(1);
  }
  // Opens the room of the level with this id ("level.bear_care").
  void enterRoom(const std::string& levelId) {
    const LevelCreator all;
    for (const auto& generic : all.getLevels())
      if (generic->id() == levelId) {
        const auto care = std::dynamic_pointer_cast<CareLevel>(generic);
        ASSERT_NE(care, nullptr) << levelId;
        enterRoom(care->careID);
        return;
      }
    FAIL() << "no level " << levelId;
  }

  GenericCharacter& pet() const { return *level->character(); }
  template <class T = GenericCharacterComponent>
  std::shared_ptr<T> component(const std::string& key) const {
    return std::dynamic_pointer_cast<T>(pet().getComponent(key));
  }
  std::shared_ptr<GenericTool> tool(const std::string& key) const {
    return ToolsManager::getInstance()->getTool(key);
  }
  const std::shared_ptr<GenericTool>& currentTool() const { return state->getCurrentTool(); }

  // The shelf item of the tool key; none when this shelf lacks it.
  std::shared_ptr<BasicListItem> item(const std::string& key) const {
    for (const auto& i : level->menu->getItems())
      if (i->id() == key) return i;
    return nullptr;
  }
  int slotOf(const std::string& key) const {
    const auto& items = level->menu->getItems();
    for (std::size_t slot = 0; slot < items.size(); ++slot)
      if (items[slot]->id() == key) return static_cast<int>(slot);
    return -1;
  }
  // Where a finger presses the item: the middle of the picture it shows.
  rt::Point itemPoint(const std::string& key) const {
    const auto i = item(key);
    if (!i) return {};
    if (const auto steps = std::dynamic_pointer_cast<SequencingItem>(i))
      if (const auto shown = steps->shownPicture()) return centreOf(*shown);
    return centreOf(*i->view());
  }
  // The finger goes down on the item and stays down (one frame).
  void pressItem(const std::string& key) {
    const auto i = item(key);
    ASSERT_NE(i, nullptr) << key << " is not on this shelf";
    const auto at = itemPoint(key);
    host->move(at);
    host->press(at);
  }
  // The held finger moves to a stage point over `steps` frames, carrying what it drags.
  void dragTo(rt::Point at, long steps = 10) {
    const rt::Point from = host->stage()->pointer();
    for (long i = 1; i <= steps; ++i) {
      const double t = static_cast<double>(i) / static_cast<double>(steps);
      host->move({from.x + (at.x - from.x) * t, from.y + (at.y - from.y) * t});
    }
  }
  void dragTo(const rt::DisplayObject& object, long steps = 10) { dragTo(centreOf(object), steps); }
  // The finger moves without being down (one frame).
  void moveTo(rt::Point at) { host->move(at); }
  void moveTo(const rt::DisplayObject& object) { moveTo(centreOf(object)); }
  // The finger lifts where it is (one frame).
  void lift() { host->release(host->stage()->pointer()); }
  // A finger down and up again at a stage point.
  void tapAt(rt::Point at) { host->tap(at); }

  // Every object of the class at or under `root`, in display order.
  static std::vector<std::shared_ptr<rt::DisplayObject>> allOf(
      const std::shared_ptr<rt::DisplayObject>& root, const std::string& className) {
    std::vector<std::shared_ptr<rt::DisplayObject>> found;
    if (root->className() == className) found.push_back(root);
    if (const auto box = std::dynamic_pointer_cast<rt::Container>(root))
      for (int i = 0; i < box->numChildren(); ++i)
        for (auto& o : allOf(box->getChildAt(i), className))
          found.push_back(std::move(o));
    return found;
  }

  void updateLevelEachFrame() {
    host->addFrameStep(
        [this](double dt) {
          if (level) level->update(dt);
        },
        rt::FramePhase::AfterLogic);
  }

  std::unique_ptr<LevelCreator> levels;
  std::shared_ptr<CareLevel> level;
  std::shared_ptr<CareState> state;
};
