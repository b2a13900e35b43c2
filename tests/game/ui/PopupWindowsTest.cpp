/*
 * Opens the popup windows, works their controls by taps and checks what closing them leads to.
 * While a window is up, the layers other than the popup layer are blocked, and they are free again
 * before the game hears that it may resume. Settings and credits windows are kept and used again,
 * while the window for parents is dropped after closing. A second fixture starts a looping
 * soundtrack and follows the music and effects switches through closing, device pauses and a
 * restart.
 */
#include <gtest/gtest.h>

#include "UiStageTest.h"
#include "mobile/ui/UIFactory.h"
#include "mobile/ui/buttons/CloseBtn.h"
#include "mobile/ui/buttons/ConfirmRateBtn.h"
#include "mobile/ui/buttons/ExitGameBtn.h"
#include "mobile/ui/buttons/SfxBtn.h"
#include "mobile/ui/buttons/SoundBtn.h"
#include "mobile/ui/windows/CreditsWindow.h"
#include "mobile/ui/windows/ForParentsWindow.h"
#include "mobile/ui/windows/RateAppInfo.h"
#include "mobile/ui/windows/SettingsWindow.h"
#include "runtime/scroll/TouchScroller.h"
#include "runtime/services/AccountSettings.h"
#include "runtime/services/RecordingUrlOpener.h"
#include "runtime/services/UrlOpener.h"

namespace {

class PopupWindowsTest : public UiStageTest {
 protected:
  std::shared_ptr<rt::Container> popup() const { return layer(Displayer::POPUP_LAYER); }
  template <class Control>
  void tapOn(const rt::Container& window) {
    // The control is looked up by type and used without a check, so the window has to contain one.
    host->tap(centreOf(*find<Control>(window)));
  }
  // Blocked layers: every one but the popup layer.
  static constexpr std::size_t kAllButPopup = 10;
};

TEST_F(PopupWindowsTest, ExitThenReopenAndCloseGivesOneExitAndOneResume) {
  int exits = 0, resumes = 0;
  bool unblockedAtResume = false;
  ui->exitClicked.add([&] { ++exits; });
  GenericUI::resumed->add([&] {
    // The layers are read inside the listener, because the order matters here: unblocking has to
    // come before the resume.
    ++resumes;
    unblockedAtResume = blockedLayers().empty();
  });
  const auto window = UIFactory::getSettingsView();

  ui->showSettingsWindow();
  EXPECT_EQ(blockedLayers().size(), kAllButPopup) << "blocked from the start of the opening";
  // The opening is over after 0.7 s. The closing below is looked at after 0.3 s, while still
  // running, and again after 0.7 s in total.
  host->wait(0.7);
  tapOn<ExitGameBtn>(*window);
  host->wait(0.3);
  EXPECT_EQ(blockedLayers().size(), kAllButPopup) << "still closing";
  host->wait(0.4);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(resumes, 0);
  EXPECT_EQ(window->parent(), nullptr);
  EXPECT_TRUE(blockedLayers().empty());

  // The same window object opens a second time. An end action left over from the first closing
  // would show up as a second exit.
  ui->showSettingsWindow();
  EXPECT_EQ(UIFactory::getSettingsView(), window);
  host->wait(0.7);
  EXPECT_DOUBLE_EQ(window->scaleX(), 1) << "back at full size after closing at 0";
  tapOn<CloseBtn>(*window);
  host->wait(0.7);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(resumes, 1);
  EXPECT_TRUE(unblockedAtResume);
  EXPECT_EQ(window->parent(), nullptr);
}

// Each closing control sets what happens once the window is gone. A second control hit during the
// shrinking replaces that action, so the exit runs and the resume doesn't.
TEST_F(PopupWindowsTest, OnlyTheLastPressedControlsEndActionRuns) {
  int exits = 0, resumes = 0;
  ui->exitClicked.add([&] { ++exits; });
  GenericUI::resumed->add([&] { ++resumes; });
  const auto window = UIFactory::getSettingsView();
  ui->showSettingsWindow();
  host->wait(0.7);
  tapOn<CloseBtn>(*window);
  // The window is shrinking: follow the control between the press and the release.
  const auto exitBtn = find<ExitGameBtn>(*window);
  host->press(centreOf(*exitBtn));
  host->release(centreOf(*exitBtn));
  EXPECT_EQ(starts(SoundBootstrap::SOUND_SOAP_BUBBLE_2), 2) << "both controls were hit";
  host->wait(1);
  EXPECT_EQ(resumes, 0);
  EXPECT_EQ(exits, 1);
}

TEST_F(PopupWindowsTest, OpensFromTheCornersAndTheCreditsWindowIsKept) {
  // The window grows from a point 40 units in from the right edge and 40 down from the top,
  // starting at scale 0.
  const double right = AppData::NEW_WIDTH + DisplayUtils::LEFT_OFFSET - 40;
  ui->showSettingsWindow();
  const auto settings = UIFactory::getSettingsView();
  EXPECT_DOUBLE_EQ(settings->x(), right);
  EXPECT_DOUBLE_EQ(settings->y(), 40);
  EXPECT_DOUBLE_EQ(settings->scaleX(), 0);
  host->wait(0.7);
  // The resting place is centred and rounded down to a whole unit. With a stage width of 1024 and
  // a window 501 wide, 512 - 250.5 = 261.5 gives 261.
  EXPECT_DOUBLE_EQ(settings->x(), std::floor(AppData::NEW_WIDTH / 2 - settings->width() / 2));

  const auto credits = ui->getButton(GenericUI::CREDITS_BUTTON);
  ui->showButton(GenericUI::CREDITS_BUTTON, Displayer::POPUP_LAYER);
  tapOn<CloseBtn>(*settings);
  host->wait(0.7);
  // The second round meets a window that was closed at scale 0, so it has to be brought back to
  // full size and to the centre.
  for (int i = 0; i < 2; ++i) {
    host->tap(centreOf(*credits));
    host->wait(1);
    const auto window = find<CreditsWindow>(*popup());
    ASSERT_NE(window, nullptr) << i;
    EXPECT_EQ(window, UIFactory::getCreditsView()) << i;
    EXPECT_DOUBLE_EQ(window->scaleX(), 1) << i;
    EXPECT_DOUBLE_EQ(window->x(), std::floor(AppData::NEW_WIDTH / 2 - window->width() / 2)) << i;
    tapOn<CloseBtn>(*window);
    host->wait(0.7);
    EXPECT_EQ(window->parent(), nullptr) << i;
    EXPECT_TRUE(blockedLayers().empty()) << i;
  }
}

TEST_F(PopupWindowsTest, RateConfirmLeavesAtOnceThenSoundsThenOpensTheStorePage) {
  // The recording opener stands in for the real one, so the address is stored and can be compared
  // afterwards.
  auto opener = std::make_shared<rt::RecordingUrlOpener>();
  rt::setUrlOpener(opener);
  ui->showButton(GenericUI::RATE_APP_BUTTON);
  host->tap(centreOf(*ui->getButton(GenericUI::RATE_APP_BUTTON)));
  host->wait(0.5);
  const auto window = find<RateAppInfo>(*popup());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(blockedLayers().size(), kAllButPopup);
  // Counted after the window has opened, because the tap on the button that opened it makes the
  // same sound.
  const int clicksBefore = starts(SoundBootstrap::SOUND_SOAP_BUBBLE_2);
  const auto confirmAt = centreOf(*find<ConfirmRateBtn>(*window));
  host->tap(confirmAt);
  // There is no wait after the tap: the window, the block, the sound and the address are all
  // checked in the state the tap itself leaves.
  EXPECT_EQ(find<RateAppInfo>(*popup()), nullptr);
  EXPECT_TRUE(blockedLayers().empty());
  EXPECT_EQ(starts(SoundBootstrap::SOUND_SOAP_BUBBLE_2), clicksBefore + 1);
  const std::vector<std::string> expected = {"market://details?id=" +
                                             std::string(rt::account::kPackageId)};
  EXPECT_EQ(opener->opened(), expected);
}

TEST_F(PopupWindowsTest, TheForParentsTextScrollsByDragAndTheWindowIsDroppedAfterClosing) {
  ui->showButton(GenericUI::FOR_PARENTS_BUTTON);
  host->tap(centreOf(*ui->getButton(GenericUI::FOR_PARENTS_BUTTON)));
  host->wait(1);
  // A weak pointer, so the test doesn't keep the window alive and can see it being destroyed after
  // the close.
  std::weak_ptr<ForParentsWindow> window = find<ForParentsWindow>(*popup());
  ASSERT_FALSE(window.expired());
  const auto scroller = window.lock()->scroller();
  ASSERT_TRUE(scroller->scrollable());
  const auto text = centreOf(*window.lock());
  // The finger moves up by 160 units, from 60 below the centre to 100 above it, and the scroll
  // position grows.
  host->drag({{text.x, text.y + 60}, {text.x, text.y - 100}}, 20);
  host->wait(2);
  EXPECT_GT(scroller->scrollY(), 50);
  tapOn<CloseBtn>(*window.lock());
  host->wait(0.7);
  EXPECT_TRUE(window.expired());
  EXPECT_TRUE(blockedLayers().empty());
}

class SoundSwitchTest : public PopupWindowsTest {
 protected:
  void SetUp() override {
    PopupWindowsTest::SetUp();
    ui->showButton(GenericUI::SETTINGS_BUTTON);
    music = rt::SoundManager::getInstance().group("music");
    // A count of -1 makes the track loop, so it can't run out during the waits and be mistaken for
    // a silenced one.
    music->play(SoundBootstrap::SOUNDTRACK_COVER, {.loops = -1});
    host->runFrames(1);
  }
  void openSettings() {
    ui->showSettingsWindow();
    host->wait(0.7);
  }
  void closeSettings() {
    tapOn<CloseBtn>(*UIFactory::getSettingsView());
    host->wait(0.7);
  }
  std::shared_ptr<rt::SoundGroup> music;
};

TEST_F(SoundSwitchTest, EachSwitchOffKeepsItsGroupSilentUntilTurnedOnButNeverWakesAHeldSound) {
  struct Case {
    const char* group;
    const char* running;  // a loop the switch silences and brings back
    const char* held;     // a loop some part of the game keeps paused
  };
  const Case cases[] = {
      {"music", SoundBootstrap::SOUNDTRACK_COVER, SoundBootstrap::SOUNDTRACK_CARING},
      {"sfx", SoundBootstrap::SOUND_SHOWER, SoundBootstrap::SOUND_CIRCLES},
  };
  const auto window = UIFactory::getSettingsView();
  for (const auto& c : cases) {
    const auto group = rt::SoundManager::getInstance().group(c.group);
    const bool isMusic = std::string(c.group) == "music";
    // The control is chosen by its type at compile time, so the choice between the two switches
    // needs a branch.
    const auto tapSwitch = [&] {
      if (isMusic)
        tapOn<SoundBtn>(*window);
      else
        tapOn<SfxBtn>(*window);
    };
    group->play(c.running, {.loops = -1});
    group->play(c.held, {.loops = -1});
    // Paused before the switch is touched, as a part of the game would do it. Turning the switch
    // on later must leave this pause alone.
    group->pause(c.held);
    host->runFrames(1);
    ASSERT_TRUE(sound->isHeard(c.running)) << c.group;

    openSettings();
    tapSwitch();
    EXPECT_TRUE(group->muted()) << c.group;
    closeSettings();
    EXPECT_FALSE(sound->isHeard(c.running)) << c.group;
    // Switching off mutes the group and doesn't stop its sounds. That is why isPlaying stays true
    // while isHeard is false.
    EXPECT_TRUE(group->isPlaying(c.running)) << c.group << ": silent, keeping its place";

    // Coming back from a device pause must not undo the player's choice.
    host->deactivate();
    host->activate();
    host->runFrames(2);
    EXPECT_FALSE(sound->isHeard(c.running)) << c.group << ": the switch is still off";
    // Either way of keeping the loop silent is accepted here; the test doesn't depend on which one
    // is used.
    EXPECT_TRUE(group->muted() || group->isPaused(c.running)) << c.group;

    openSettings();
    EXPECT_TRUE(isMusic ? !find<SoundBtn>(*window)->isOn() : !find<SfxBtn>(*window)->isOn())
        << c.group << ": the switch shows its off-picture again";
    tapSwitch();
    host->runFrames(1);
    EXPECT_TRUE(sound->isHeard(c.running)) << c.group << ": turned on after a pause, back again";
    EXPECT_TRUE(group->isPaused(c.held)) << c.group;
    EXPECT_FALSE(sound->isHeard(c.held)) << c.group;
    closeSettings();
  }
}

TEST_F(SoundSwitchTest, ADevicePauseWithBothSwitchesOnPausesAndResumesOnlyWhatItPaused) {
  music->play(SoundBootstrap::SOUNDTRACK_CARING, {.loops = -1});
  music->pause(SoundBootstrap::SOUNDTRACK_CARING);
  host->deactivate();
  // The second call finds the soundtrack paused already. If it replaced the note of what the first
  // call had paused, the activation would bring nothing back.
  host->deactivate();
  EXPECT_TRUE(music->isPaused(SoundBootstrap::SOUNDTRACK_COVER));
  EXPECT_TRUE(rt::SoundManager::getInstance().group("sfx")->muted());
  host->activate();
  host->runFrames(1);
  EXPECT_TRUE(sound->isHeard(SoundBootstrap::SOUNDTRACK_COVER)) << "also after a second pause";
  // This track was paused before the device pause, so it is not among those to be resumed.
  EXPECT_TRUE(music->isPaused(SoundBootstrap::SOUNDTRACK_CARING));
  EXPECT_FALSE(rt::SoundManager::getInstance().group("sfx")->muted());
}

// The switch states are static members and so outlive the objects of one run. The restart has to
// turn them on explicitly.
TEST_F(SoundSwitchTest, BothSwitchesAreOnAgainAtTheNextStart) {
  openSettings();
  tapOn<SfxBtn>(*UIFactory::getSettingsView());
  // Makes sure the switch really is off first; otherwise the check after the restart would prove
  // nothing.
  ASSERT_FALSE(SfxBtn::_isSfxOn);
  restart();
  EXPECT_TRUE(SfxBtn::_isSfxOn);
  EXPECT_TRUE(SoundBtn::_isMusicOn);
}

}  // namespace
