/*
 * Plays the puppy's room to its final buttons and presses the camera button there, then counts
 * what came of it: analytics lines, files in the roll's folder, and the flash and popup on their
 * layers. The picture is written apart from the game's frames, so a test presses, calls report()
 * to wait for the roll and run a frame, and then looks at files and popups. One roll works, one is
 * unsupported and one cannot write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../care/CareRoomTest.h"
#include "components/Lamp.h"
#include "components/ui/GenericUI.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "runtime/render/RenderToImage.h"
#include "runtime/services/Analytics.h"
#include "runtime/services/CameraRoll.h"

namespace {

constexpr int PUPPY = 0;
constexpr const char* CAMERA_PRESSED = "User clicked camera button";
// A shared button answers 0.3 s after its release.
constexpr double BUTTON_ANSWER = 0.3;

// The puppy's room played to its final buttons, the camera button pressed like a finger; the
// roll writes into the test's own folder.
class CameraButtonTest : public CareRoomTest {
 protected:
  // Pictures and the analytics log go under the test's data folder, where pictures() and
  // cameraEvents() look for them. The pump is added as a frame step because the roll's results
  // reach the game through it.
  void SetUp() override {
    CareRoomTest::SetUp();
    rt::installOffscreenDrawer();
    rt::setCameraRollFolder(dataFolder() / "snapshots");
    rt::Analytics::getInstance().setLogFile(dataFolder() / "analytics.jsonl");
    host->addFrameStep([](double) { rt::pumpCameraRoll(); }, rt::FramePhase::Start);
  }

  // Completes the nine earlier quests directly instead of playing them, then goes through the
  // clothes tool and the check button by hand. The closing ASSERT leaves this helper but not the
  // test that called it.
  void reachFinalButtons() {
    enterRoom(PUPPY);
    using Q = QuestEnum;
    for (const auto* quest :
         {Q::QUEST_BUBBLES, Q::QUEST_NO_BUBBLES, Q::QUEST_DIRT, Q::QUEST_WET, Q::QUEST_THERMO,
          Q::QUEST_INJECTION, Q::QUEST_SPRAY, Q::QUEST_DISINFECTION, Q::QUEST_BANDAGES})
      pet().completeQuest(quest);
    pet().checkQuests();
    wait(2);
    pressItem(ToolsEnum::CLOTHES_TOOL);
    lift();
    wait(1);
    press(GenericUI::CHECK_BUTTON);
    wait(2);
    const auto camera = button(GenericUI::CAMERA_ROLL_BUTTON);
    ASSERT_TRUE(camera->visible() && camera->parent() == layer(Displayer::UI_LAYER).get());
  }

  static std::shared_ptr<GenericButton> button(const char* key) {
    return GenericUI::getInstance()->getButton(key);
  }
  void press(const char* key) {
    pressOn(*button(key));
    wait(BUTTON_ANSWER);
  }
  // The roll finishes and reports at the next frame's start.
  void report() {
    // Waiting first means the single frame after it is certain to find the roll finished.
    rt::waitForCameraRoll();
    frames(1);
  }

  // The folder may not exist before the first save, and that counts as no pictures. Any entry in
  // it is counted, whatever its type.
  int pictures() const {
    const auto folder = dataFolder() / "snapshots";
    if (!std::filesystem::exists(folder)) return 0;
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
      ++n;
    return n;
  }
  // Counts log lines that contain the text; a log that cannot be opened gives 0.
  int cameraEvents() const {
    std::ifstream log(dataFolder() / "analytics.jsonl");
    int n = 0;
    for (std::string line; std::getline(log, line);)
      n += line.find(CAMERA_PRESSED) != std::string::npos ? 1 : 0;
    return n;
  }
  // Looks at the layer's direct children, not deeper.
  int onLayer(const char* layerName, const std::string& artClass) const {
    const auto l = layer(layerName);
    int n = 0;
    for (int i = 0; i < l->numChildren(); ++i)
      n += l->getChildAt(i)->artKey() == artClass ? 1 : 0;
    return n;
  }
};

TEST_F(CameraButtonTest, EachPressSavesAPictureOfTheRoomAndThePetStaysBelowTheLamp) {
  reachFinalButtons();
  for (int shot = 1; shot <= 2; ++shot) {
    press(GenericUI::CAMERA_ROLL_BUTTON);
    EXPECT_EQ(cameraEvents(), shot);
    EXPECT_EQ(onLayer(Displayer::CAMERA_LAYER, "CameraFlash"), 1) << shot;
    // Taking the picture must put the pet back at index 0, with the lamp drawn over it at index 1.
    const auto pets = layer(Displayer::CHARACTER_LAYER);
    EXPECT_EQ(pets->getChildAt(0), level->character()) << shot;
    EXPECT_NE(std::dynamic_pointer_cast<Lamp>(pets->getChildAt(1)), nullptr) << shot;
    report();
    EXPECT_EQ(pictures(), shot);
    EXPECT_EQ(onLayer(Displayer::POPUP_LAYER, "ImageSavedPopup"), 1) << shot;
    // Long enough for the flash and the popup to go, so the next round again expects exactly one
    // of each.
    wait(3);
  }
}

TEST_F(CameraButtonTest, ARollThatTakesNoPicturesOnlyCountsThePress) {
  rt::setCameraRollSupported(false);
  reachFinalButtons();
  press(GenericUI::CAMERA_ROLL_BUTTON);
  report();
  wait(1);
  EXPECT_EQ(cameraEvents(), 1);
  EXPECT_EQ(pictures(), 0);
  EXPECT_EQ(layer(Displayer::CAMERA_LAYER)->numChildren(), 0);
  EXPECT_EQ(layer(Displayer::POPUP_LAYER)->numChildren(), 0);
  EXPECT_EQ(level->character()->parent(), layer(Displayer::CHARACTER_LAYER).get());
}

TEST_F(CameraButtonTest, APictureThatCannotBeSavedSaysSoAndNextStillEndsTheLevel) {
  // A plain file stands where the roll wants its folder, so saving must fail.
  std::ofstream(dataFolder() / "not-a-folder") << "x";
  rt::setCameraRollFolder(dataFolder() / "not-a-folder");
  reachFinalButtons();
  bool ended = false;
  level->completed.add([&](bool, std::string) { ended = true; });
  press(GenericUI::CAMERA_ROLL_BUTTON);
  report();
  EXPECT_EQ(onLayer(Displayer::POPUP_LAYER, "ImageErrorPopup"), 1);
  // Under the flash, while the popup stands.
  press(GenericUI::NEXT_BUTTON);
  EXPECT_TRUE(ended);
}

}  // namespace
