/*
 * Presses, drags and releases the play button on a simulated stage, and checks its picture, its
 * click sound, the blocked layers and the moment its listener is told. The fixture enables the
 * button at (300, 300) with a recorder that stores the frame number of each report. A release on
 * the button blocks the layers first and reports later, so the tests step through frames to see
 * both stages. Listeners last for one report.
 */
#include <gtest/gtest.h>

#include "UiStageTest.h"
#include "runtime/anim/Tween.h"

namespace {

// Counts reports and notes the frame of each.
struct Recorder {
  std::vector<long> frames;
  // Borrowed from the fixture, which has to set it before the first report, since onPressed uses
  // it without a check.
  const rt::StageHost* host = nullptr;
  void onPressed() { frames.push_back(host->frameCount()); }
};

class GenericButtonTest : public UiStageTest {
 protected:
  void SetUp() override {
    UiStageTest::SetUp();
    recorder = std::make_shared<Recorder>();
    recorder->host = host.get();
    play = ui->getButton(GenericUI::PLAY_BUTTON);
    ui->enableButton(GenericUI::PLAY_BUTTON, recorder, &Recorder::onPressed, "", 300, 300);
  }
  // The picture's drawn width on the stage, against its width at rest.
  double pictureScale() const { return play->getChildAt(1)->getBounds(nullptr).width / restWidth; }

  std::shared_ptr<Recorder> recorder;
  std::shared_ptr<GenericButton> play;
  double restWidth = 0;
};

TEST_F(GenericButtonTest, PressShrinksElasticallyAndTheReportComesThreeTenthsAfterTheRelease) {
  restWidth = play->getChildAt(1)->getBounds(nullptr).width;
  host->press({300, 300});
  // The minimum is tracked on each frame because the overshoot is brief: by the end of the 24
  // frames the scale has settled at 0.85 again.
  double smallest = 1;
  for (int i = 0; i < 24; ++i) {
    host->runFrames(1);
    smallest = std::min(smallest, pictureScale());
  }
  EXPECT_LT(smallest, 0.83) << "the elastic curve overshoots 0.85";
  EXPECT_NEAR(pictureScale(), 0.85, 1e-6);
  EXPECT_DOUBLE_EQ(play->scaleX(), 1) << "only the inner container is scaled";

  host->release({300, 300});
  const long released = host->frameCount();
  // The map switches the ui layer off while the helicopter flies; the report turns it on again.
  GenericUI::disableButtons();
  EXPECT_EQ(starts(SoundBootstrap::SOUND_SOAP_BUBBLE_2), 1);
  const std::vector<std::string> allButPopup = {
      Displayer::BACKGROUND_LAYER, Displayer::MINIGAME_LAYER, Displayer::CHARACTER_LAYER,
      Displayer::MENU_LAYER,       Displayer::BANDAGES_LAYER, Displayer::TOOLS_LAYER,
      Displayer::CONSOLE_LAYER,    Displayer::TUTORIAL_LAYER, Displayer::UI_LAYER,
      Displayer::CAMERA_LAYER};
  EXPECT_EQ(blockedLayers(), allButPopup);

  // Sixteen quiet frames and a report on the next one pin the delay to a single frame.
  host->runFrames(16);
  EXPECT_TRUE(recorder->frames.empty());
  EXPECT_EQ(blockedLayers(), allButPopup);
  host->runFrames(1);
  ASSERT_EQ(recorder->frames.size(), 1u);
  EXPECT_EQ(recorder->frames[0] - released, 17) << "0.3 s after the release frame";
  EXPECT_TRUE(blockedLayers().empty()) << "the tutorial layer and the ui layer included";
  EXPECT_NEAR(pictureScale(), 1, 1e-6);
}

TEST_F(GenericButtonTest, APressThatRolledOutCountsForNothing) {
  struct Path {
    const char* name;
    std::vector<rt::Point> moves;
    rt::Point release;
  };
  // Leaving the button cancels the press for good: in the second path the finger is back on the
  // button at the release and still nothing is reported.
  const Path paths[] = {
      {"released elsewhere", {{600, 600}}, {600, 600}},
      {"came back and released on it", {{600, 600}, {300, 300}}, {300, 300}},
  };
  restWidth = play->getChildAt(1)->getBounds(nullptr).width;
  for (const auto& path : paths) {
    host->press({300, 300});
    host->runFrames(10);
    for (const auto& p : path.moves)
      host->move(p);
    host->release(path.release);
    EXPECT_TRUE(blockedLayers().empty()) << path.name;
    // Longer than the 0.3 s report delay, so a report that was wrongly started would have arrived
    // by now.
    host->wait(0.5);
    EXPECT_NEAR(pictureScale(), 1, 1e-6) << path.name;
    EXPECT_EQ(starts(SoundBootstrap::SOUND_SOAP_BUBBLE_2), 0) << path.name;
    EXPECT_TRUE(recorder->frames.empty()) << path.name;
  }
}

TEST_F(GenericButtonTest, TheSameListenerTwiceRunsOnceAndIsGoneAfterIt) {
  // SetUp has already added this same recorder and method. The first tap therefore has to give one
  // report, not two, and the second tap none.
  ui->enableButton(GenericUI::PLAY_BUTTON, recorder, &Recorder::onPressed, "", 300, 300);
  host->tap({300, 300});
  host->wait(0.5);
  EXPECT_EQ(recorder->frames.size(), 1u);
  host->tap({300, 300});
  host->wait(0.5);
  EXPECT_EQ(recorder->frames.size(), 1u);
}

TEST_F(GenericButtonTest, APressStopsAPopInAndTheButtonKeepsTheScaleItReached) {
  play->setScale(0);
  // A linear tween over one second is about half done after 30 frames, which the two bounds below
  // confirm before the press.
  rt::tween::to(play, 1, {{"scale", 1}}, {.ease = rt::ease::linear});
  host->runFrames(30);
  const double reached = play->scaleX();
  ASSERT_GT(reached, 0.3);
  ASSERT_LT(reached, 0.7);
  host->press({300, 300});
  // Long enough for the tween to reach 1 if the press had left it running.
  host->wait(1);
  EXPECT_DOUBLE_EQ(play->scaleX(), reached);
}

}  // namespace
