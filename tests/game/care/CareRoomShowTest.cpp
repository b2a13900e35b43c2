/*
 * Builds the room of each care level on seven stage sizes and checks what its layers hold. For
 * each shape the game restarts and a new set of levels is made. For each care level the display is
 * cleared, the level reset and its room placed by direct calls, and twelve frames run before
 * anything is measured. Taps then switch the lamp off and on again, so the picture rendered last
 * is taken with the lamp on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../GameStageTest.h"
#include "components/Lamp.h"
#include "data/LevelData.h"
#include "levels/CareLevel.h"
#include "levels/LevelCreator.h"
#include "runtime/display/Stage.h"
#include "runtime/image/Png.h"
#include "runtime/render/RenderToImage.h"

namespace {

struct Shape {
  int width, height;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// Every care room as its stage lays it out: the room, the pet of the row's class, the
// shelf with the held-back tools shut and the lamp in front of the pet, drawn on the screen shapes
// the game meets; each picture is written out for a look.
class CareRoomShowTest : public GameStageTest {};

TEST_F(CareRoomShowTest, EveryRoomStandsWithItsShelfAndLampOnEveryShape) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "care_rooms";
  std::filesystem::create_directories(folder);
  const Shape shapes[] = {{1024, 768},  {1920, 1080}, {2400, 1080}, {800, 480},
                          {2732, 2048}, {768, 1024},  {1000, 1000}};
  for (const Shape& shape : shapes) {
    restart();
    startStage(shape.width, shape.height);
    const int width = host->stage()->stageWidth(), height = host->stage()->stageHeight();
    const auto levels = LevelCreator().getLevels();
    for (const auto& generic : levels) {
      const auto level = std::dynamic_pointer_cast<CareLevel>(generic);
      if (!level) continue;
      const auto displayer = Displayer::getInstance();
      // Rooms of one shape share the displayer, so the last room has to go first; its pet and lamp
      // would otherwise add to the count of two below.
      displayer->clearDisplay();
      level->resetLevel();
      level->placeRoom();
      host->runFrames(12);
      ASSERT_NE(level->character(), nullptr) << level->id();
      EXPECT_EQ(level->character()->className(),
                LevelData::getInstance()->getCareLevelVO(level->id())->characterClass());
      const auto pets = displayer->getLayer(Displayer::CHARACTER_LAYER);
      ASSERT_EQ(pets->numChildren(), 2) << level->id();
      EXPECT_EQ(pets->getChildAt(0), level->character()) << level->id();
      const auto lamp = std::dynamic_pointer_cast<Lamp>(pets->getChildAt(1));
      ASSERT_NE(lamp, nullptr) << level->id() << ": the lamp hangs in front of the pet";
      EXPECT_EQ(level->menu->parent(), displayer->getLayer(Displayer::MENU_LAYER).get());

      const auto& items = level->menu->getItems();
      for (int slot = 0; slot < DualColumnMenu::SLOTS; ++slot) {
        // The restricted flag is read before the slot number is compared, so the item list must
        // have an entry for every slot below SLOTS, the shut ones from 8 up included.
        const bool shut = items[static_cast<std::size_t>(slot)]->restricted() || slot >= 8;
        EXPECT_EQ(level->menu->shutter(slot)->frame(), shut ? WindowItem::SHUT : WindowItem::OPEN)
            << level->id() << " slot " << slot;
      }
      const auto picture = std::static_pointer_cast<rt::Container>(lamp->getChildAt(0));
      const auto onSwitch = picture->getChildByName("onButton")->getBounds(nullptr);
      const rt::Point at{onSwitch.x + onSwitch.width / 2, onSwitch.y + onSwitch.height / 2};
      // The first tap must turn the lamp off, which also shows that a newly placed room starts
      // with it on.
      host->tap(at);
      EXPECT_FALSE(lamp->isTurnedOn()) << level->id() << " on " << shape.name();
      host->tap(at);
      EXPECT_TRUE(lamp->isTurnedOn()) << level->id() << " on " << shape.name();

      const auto shot = rt::renderToImage(*host->stage(), width, height, 0);
      std::string error;
      // Dropping the first six characters removes "level.", so level.bear_care on the first shape
      // is written as bear_care_1024x768.png.
      EXPECT_TRUE(rt::writePng(
          *shot, (folder / (level->id().substr(6) + "_" + shape.name() + ".png")).string(), &error))
          << error;
      // On 1024 x 768 this reads the pixels at x 0 and 1023, y 0 and 767; the top byte of each
      // must be 0xFF, fully opaque.
      for (int y : {0, height - 1})
        for (int x : {0, width - 1})
          EXPECT_EQ(shot->at(x, y) >> 24, 0xFFu)
              << level->id() << " on " << shape.name() << ": the room covers the corners";
    }
  }
}

}  // namespace
