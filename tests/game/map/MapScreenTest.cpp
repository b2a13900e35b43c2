/*
 * Plays the whole game through a harness and checks the map screen from entry to exit: the opening
 * pan, the helicopter's flight to a chosen level, the saved panel, the hint hands and what leaving
 * cleans up. A test starts the game at the cover, optionally with a prepared record, enters the
 * map and usually waits for the first visit's pan to end before it taps. That pan happens once per
 * run, so tests of later visits go back to the cover and enter again. Times come from the game's
 * own constants plus a few frames of margin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "components/ScrollableLevelSelect.h"
#include "components/display/Displayer.h"
#include "components/mapcomps/MovingHelicopter.h"
#include "components/tutorial/TutorialPointer.h"
#include "components/ui/GenericUI.h"
#include "harness/GameHarness.h"
#include "levels/LevelManager.h"
#include "levels/levelselect/LevelSelectMap.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/storage/Record.h"
#include "states/gamestates/GalleryState.h"
#include "states/gamestates/LevelSelectState.h"
#include "states/gamestates/StartState.h"
#include "states/levelstates/ExitState.h"

namespace {

// Margin for timed checks, since the game advances in whole frames and an effect can show up a
// frame after its nominal time.
constexpr double kFrame = rt::StageHost::kFrameSeconds;

// A data folder whose saved record marks the first `complete` levels done, as an earlier run
// would have left it.
class PreparedFolder {
 public:
  // The random number keeps two prepared folders apart, even when one is built while another still
  // exists.
  explicit PreparedFolder(int complete)
      : path_(std::filesystem::temp_directory_path() /
              ("mossmend-map-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
    std::vector<bool> flags(12, false);
    // The count must lie between 0 and 12, as it indexes the twelve flags unchecked. A count of 4
    // sets flags 0 to 3, which makes button 4 the current level.
    for (int i = 0; i < complete; ++i)
      flags[static_cast<std::size_t>(i)] = true;
    auto record = rt::Record::open(path_, AppData::RECORD_NAME);
    record.set("levelsCompletion", flags);
    // The record has to be on disk before the harness opens the folder. A failed write throws
    // here, so a test does not go on with a fresh record by mistake.
    if (!record.flush()) throw std::runtime_error("cannot prepare " + path_.string());
  }
  ~PreparedFolder() {
    // The overload with an error code is used because a destructor must not throw. A folder that
    // cannot be removed is left behind.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the folder on destruction while the original still uses it.
  PreparedFolder(const PreparedFolder&) = delete;
  PreparedFolder& operator=(const PreparedFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class MapScreen : public ::testing::Test {
 protected:
  void startWith(int complete) {
    // The old game must be gone before the next line replaces the folder, because that assignment
    // deletes the directory the game was reading and writing.
    h.reset();
    folder = std::make_unique<PreparedFolder>(complete);
    h = std::make_unique<GameHarness>(GameHarness::Options{.dataFolder = folder->path()});
    h->startToCover();
  }
  void start() {
    // Without this, the new harness would be built while the old one still exists, since the
    // assignment destroys the old one last.
    h.reset();
    h = std::make_unique<GameHarness>();
    h->startToCover();
  }

  std::shared_ptr<LevelSelectState> screen() const {
    return std::dynamic_pointer_cast<LevelSelectState>(
        h->game()->stateById(MossmendGame::LEVEL_SELECT_STATE));
  }
  std::shared_ptr<LevelSelectMap> map() const { return h->game()->levelSelector; }
  std::shared_ptr<LevelSelectButton> button(std::size_t i) const { return map()->buttons()[i]; }
  std::shared_ptr<GenericButton> uiButton(const char* key) const {
    return GenericUI::getInstance()->getButton(key);
  }
  // Map x at which the right end of the map is in view. It needs the scroller, so call it only
  // once the map screen has been entered.
  double minX() const { return screen()->scroller()->minX(); }

  // What the cover's play button does.
  void coverToMap() {
    std::dynamic_pointer_cast<StartState>(h->game()->stateById(MossmendGame::START_STATE))
        ->gotoLevelSelect();
  }
  void waitForShowcase() {
    // Allows for the longest pan, over the whole map. Shorter pans end earlier, so this wait
    // covers them too.
    h->wait(ScrollableLevelSelect::SHOWCASE_DELAY + ScrollableLevelSelect::SHOWCASE_TIME +
            2 * kFrame);
  }
  void tapOn(const rt::DisplayObject& object) {
    // Bounds are taken in stage coordinates, so the tap follows a button to wherever the map has
    // been scrolled.
    const auto r = object.getBounds(&h->stage());
    h->tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  // A care level chosen from the gallery and played to its end.
  void finishCareLevelFromTheGallery() {
    h->game()->changeState(MossmendGame::GALLERY_STATE);
    std::dynamic_pointer_cast<GalleryState>(h->game()->stateById(MossmendGame::GALLERY_STATE))
        ->selectLevel("level.puppy_care");
    const auto level = LevelManager::getInstance()->currentLevel();
    // Steps through the level's states without playing them. The loop ends only when the exit
    // state becomes current.
    while (!std::dynamic_pointer_cast<ExitState>(level->fsm.current()))
      level->goToNextState();
  }
  std::shared_ptr<rt::DisplayObject> savedPanel() const {
    return h->findByArtKey(LevelSelectState::SAVED_PANEL_KEY);
  }
  std::vector<std::shared_ptr<rt::DisplayObject>> handsShown() const {
    return h->findAll([](const rt::DisplayObject& o) {
      // Hidden pointers are left out, so a hand that exists but is not displayed does not count
      // here.
      return dynamic_cast<const TutorialPointer*>(&o) != nullptr && GameHarness::shown(o);
    });
  }

  // Declared before the harness so that it is destroyed after it: members go in reverse order, and
  // the game must close before its folder is deleted.
  std::unique_ptr<PreparedFolder> folder;
  std::unique_ptr<GameHarness> h;
};

TEST_F(MapScreen, TheFirstVisitPansFromTheRightEndTowardsTheCurrentLevel) {
  struct Case {
    const char* what;
    int complete;
    std::size_t current;
  };
  const Case cases[] = {
      {"fresh record: back to the left end", 0, 0},
      {"four done: the pony care level in the middle", 4, 4},
      {"ten done: the bear, so far right that the map stays put", 10, 10},
  };
  for (const auto& c : cases) {
    startWith(c.complete);
    coverToMap();
    ASSERT_NE(screen()->scroller(), nullptr) << c.what;
    // The map is put at its right end on entry, before the showcase delay has run.
    EXPECT_DOUBLE_EQ(map()->x(), minX()) << c.what;
    // A button within the first screen width is visible with the map at 0, so the map goes all the
    // way back. Any other button is centred, but not past the right end: for level 10 the target
    // is minX itself and the map stays put.
    const double target = button(c.current)->x() < AppData::NEW_WIDTH
                              ? 0
                              : std::max(AppData::NEW_WIDTH / 2 - button(c.current)->x(), minX());
    // The pan keeps one speed, so its time shrinks with the distance. A target halfway between
    // minX and 0 takes half of SHOWCASE_TIME, and a target equal to minX takes none.
    const double duration =
        button(c.current)->x() < AppData::NEW_WIDTH
            ? ScrollableLevelSelect::SHOWCASE_TIME
            : ScrollableLevelSelect::SHOWCASE_TIME * (target - minX()) / std::abs(minX());
    // Stops two frames before the end of the pan. The three frames that follow carry it one frame
    // past the end, so both sides of the moment are checked.
    h->wait(ScrollableLevelSelect::SHOWCASE_DELAY + duration - 2 * kFrame);
    EXPECT_FALSE(screen()->scroller()->scrollable) << c.what << ": still panning";
    h->wait(3 * kFrame);
    EXPECT_TRUE(screen()->scroller()->scrollable) << c.what;
    EXPECT_NEAR(map()->x(), target, 0.01) << c.what;
    // Taken before the pulse, as the rise is measured against it. The next wait ends 0.15 s into
    // the pulse, while the button is still growing.
    const double restScale = button(c.current)->scaleX();
    h->wait(LevelSelectState::HIGHLIGHT_DELAY + 0.15);
    EXPECT_GT(button(c.current)->scaleX(), restScale + 0.1)
        << c.what << ": the current level pulses 2 s after the pan";
  }
}

TEST_F(MapScreen, EnteringShowsTheShadowUnderTheHelicopterAndStartsItsEngine) {
  start();
  coverToMap();
  h->frames(1);
  const auto helicopter = h->game()->getHelicopter();
  const auto shadow = h->game()->getHelicopterShadow();
  // As a child of the map, the helicopter scrolls with it, and its position is in map units.
  EXPECT_EQ(helicopter->parent(), map().get());
  EXPECT_EQ(shadow->scaleX(), helicopter->scaleX()) << "the very first entry already scales it";
  EXPECT_EQ(shadow->scaleY(), helicopter->scaleY());
  EXPECT_EQ(shadow->x(), helicopter->x());
  EXPECT_TRUE(h->isHeard("sound.helicopter"));
  EXPECT_TRUE(h->isHeard("soundtrack.cover_minigame"));
  EXPECT_EQ(h->analyticsCount("User entered map screen"), 1);
  EXPECT_TRUE(GameHarness::shown(*uiButton(GenericUI::NEXT_BUTTON)));
  EXPECT_EQ(uiButton(GenericUI::NEXT_BUTTON)->scaleX(), -1) << "the next button, mirrored";
  EXPECT_TRUE(GameHarness::shown(*uiButton(GenericUI::GALLERY_BUTTON)));
  EXPECT_LT(uiButton(GenericUI::GALLERY_BUTTON)->x(), uiButton(GenericUI::THUMBS_BUTTON)->x());

  tapOn(*uiButton(GenericUI::NEXT_BUTTON));
  h->wait(0.5);
  EXPECT_TRUE(h->onScreen(MossmendGame::START_STATE));
  EXPECT_FALSE(h->isHeard("sound.helicopter"));
  EXPECT_EQ(helicopter->parent(), nullptr);
  // The cover shares this soundtrack with the map, so it must still be playing after the engine
  // has gone quiet.
  EXPECT_TRUE(h->isHeard("soundtrack.cover_minigame"));
}

TEST_F(MapScreen, TheGalleryButtonOpensTheGalleryWhoseBackReturnsToTheMap) {
  start();
  coverToMap();
  waitForShowcase();
  tapOn(*uiButton(GenericUI::GALLERY_BUTTON));
  h->wait(0.5);
  ASSERT_TRUE(h->onScreen(MossmendGame::GALLERY_STATE));
  std::dynamic_pointer_cast<GalleryState>(h->game()->stateById(MossmendGame::GALLERY_STATE))
      ->changeState();
  EXPECT_TRUE(h->onScreen(MossmendGame::LEVEL_SELECT_STATE));
  // Checked without any wait: a second showcase would have locked scrolling at this point.
  EXPECT_TRUE(screen()->scroller()->scrollable) << "the showcase is only for the first visit";
}

TEST_F(MapScreen, AChosenLevelIsFlownToAndThenPlayed) {
  start();
  coverToMap();
  waitForShowcase();
  const auto helicopter = h->game()->getHelicopter();
  const auto shadow = h->game()->getHelicopterShadow();
  tapOn(*button(0));
  // A press is reported about 0.3 s after the tap, and the flight begins with that report.
  h->wait(0.3 + 2 * kFrame);
  ASSERT_TRUE(screen()->isHelicopterMoving());
  h->wait(0.3);
  EXPECT_EQ(shadow->x(), helicopter->x()) << "the shadow keeps under it in flight";
  EXPECT_EQ(shadow->y(), helicopter->y());
  // The level becomes current when it is chosen, while the play state has to wait for the landing.
  EXPECT_EQ(LevelManager::getInstance()->currentLevel()->id(), "level.puppy_care");
  EXPECT_TRUE(h->onScreen(MossmendGame::LEVEL_SELECT_STATE)) << "not before it has landed";
  // Long enough for the rest of the flight and for the 1.9 s that landing, ladder and final pause
  // take after it.
  h->wait(4);
  EXPECT_TRUE(h->onScreen(MossmendGame::PLAY_STATE));
  EXPECT_EQ(LevelManager::getInstance()->currentLevel()->id(), "level.puppy_care");
  const auto started = h->soundsStarted();
  // Looked up among the sounds started, so it counts even if it has finished by now.
  EXPECT_NE(std::find(started.begin(), started.end(), "sound.ladder"), started.end());
  EXPECT_FALSE(h->isHeard("sound.helicopter"));
}

TEST_F(MapScreen, OnceALevelIsChosenBackGalleryAndOtherLevelsAreIgnored) {
  // Three levels done make button 2 reachable, so its later tap is ignored because of the choice
  // already made and not because of a lock.
  startWith(3);
  coverToMap();
  waitForShowcase();
  const auto helicopter = h->game()->getHelicopter();
  tapOn(*button(0));
  h->wait(0.3 + 2 * kFrame);
  ASSERT_TRUE(screen()->isHelicopterMoving());
  for (const char* key : {GenericUI::NEXT_BUTTON, GenericUI::GALLERY_BUTTON}) {
    tapOn(*uiButton(key));
    // Both waits together last 0.8 s, which is less than the 1.9 s the helicopter needs after
    // arriving, so the screen cannot have changed by itself yet.
    h->wait(0.4);
    EXPECT_TRUE(h->onScreen(MossmendGame::LEVEL_SELECT_STATE)) << key;
  }
  // Even should a report get through, the screen no longer leaves.
  screen()->changeState();
  screen()->gotoGallery();
  EXPECT_TRUE(h->onScreen(MossmendGame::LEVEL_SELECT_STATE));
  tapOn(*button(2));
  h->wait(4);
  EXPECT_TRUE(h->onScreen(MossmendGame::PLAY_STATE));
  EXPECT_EQ(LevelManager::getInstance()->currentLevel()->id(), "level.puppy_care");
  EXPECT_NEAR(helicopter->x(), button(0)->x() + MovingHelicopter::CARE_OFFSET, 0.01)
      << "it landed at the first choice";
}

TEST_F(MapScreen, AHelicopterFarOffStartsItsFlightJustOutsideTheNearerEdge) {
  // With ten levels done the map stays at its right end, which leaves the helicopter's resting
  // place beyond the left edge.
  startWith(10);
  coverToMap();
  waitForShowcase();
  const auto helicopter = h->game()->getHelicopter();
  const double left = map()->getXLimits().x;
  ASSERT_LT(helicopter->x(), left);
  tapOn(*button(10));
  double firstX = 0;
  // Goes frame by frame to catch the first frame of the flight. The limit of 60 ends the loop if
  // the flight does not start.
  for (int i = 0; i < 60 && !screen()->isHelicopterMoving(); ++i) {
    h->frames(1);
    firstX = helicopter->x();
  }
  ASSERT_TRUE(screen()->isHelicopterMoving());
  // The helicopter may already have flown for one frame when its position is read, so the
  // tolerance is one frame of travel.
  EXPECT_NEAR(firstX, left - LevelSelectState::HELICOPTER_ENTRY,
              MovingHelicopter::SPEED * kFrame + 0.01);
}

TEST_F(MapScreen, WithEveryLevelDoneTheComingSoonButtonIsCurrentAndPressingItDoesNothing) {
  startWith(11);
  coverToMap();
  EXPECT_EQ(map()->getCurrentLevelButton(), button(11));
  // Uses up the first visit's showcase, so that the next entry moves the map by its ordinary
  // scroll instead.
  waitForShowcase();
  h->game()->changeState(MossmendGame::START_STATE);
  coverToMap();
  h->wait(LevelSelectState::NEXT_SCROLL_DELAY + ScrollableLevelSelect::SCROLL_DELAY + 6);
  EXPECT_NEAR(map()->x(), std::max(AppData::NEW_WIDTH / 2 - button(11)->x(), minX()), 0.01)
      << "the map scrolls to the coming-soon button";
  // Counted after the scroll has ended, so only the tap could add a sound.
  const auto before = h->soundsStarted().size();
  tapOn(*button(11));
  h->wait(6);
  EXPECT_FALSE(screen()->isHelicopterMoving());
  EXPECT_TRUE(h->onScreen(MossmendGame::LEVEL_SELECT_STATE));
  EXPECT_EQ(h->soundsStarted().size(), before) << "no press feedback at all";
}

TEST_F(MapScreen, AfterACareLevelTheFirstEntryShowsTheShowcaseAndTheNextTheSavedPanel) {
  start();
  finishCareLevelFromTheGallery();
  ASSERT_TRUE(h->onScreen(MossmendGame::LEVEL_SELECT_STATE));
  EXPECT_EQ(h->savedRecord().getBoolList("levelsCompletion")->at(0), true);
  EXPECT_DOUBLE_EQ(map()->x(), minX()) << "the run's first map entry takes the showcase";
  EXPECT_EQ(savedPanel(), nullptr);
  // The showcase and the panel do not share an entry: the flag stays set here and is cleared by
  // the entry that shows the panel.
  EXPECT_TRUE(h->game()->justCompletedCareLevel) << "the panel waits for the next entry";
  EXPECT_TRUE(button(1)->unplayable()) << "the next level grows in only when the pan has ended";
  waitForShowcase();
  EXPECT_FALSE(button(1)->unplayable());

  h->game()->changeState(MossmendGame::START_STATE);
  coverToMap();
  const auto panel = savedPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(h->game()->justCompletedCareLevel);
  EXPECT_LT(panel->y(), 0) << "it starts above the screen";
  // At 1.1 s the panel is fully down at y 0, and at 3.1 s it is out of sight again, above the
  // screen by its own height.
  h->wait(1.1);
  EXPECT_NEAR(panel->y(), 0, 0.01);
  h->wait(2);
  EXPECT_NEAR(panel->y(), -panel->height(), 0.01) << "and goes back up after 2 s";
  EXPECT_EQ(AppData::galleryVisited(), 0);
  // A missing key reads as -1 here, while the value in memory is already 0. This tells a mark kept
  // in memory from a stored one.
  EXPECT_EQ(h->savedRecord().getInt("galleryVisited").value_or(-1), -1)
      << "the hint's mark is never saved";
  const auto hands = handsShown();
  ASSERT_EQ(hands.size(), 1u) << "the hand points at the gallery button";
  const auto gallery = uiButton(GenericUI::GALLERY_BUTTON);
  // Sharing the gallery button's parent tells this hand from the map's own, which is a child of
  // the map.
  EXPECT_EQ(hands[0]->parent(), gallery->parent());

  h->game()->changeState(MossmendGame::START_STATE);
  coverToMap();
  EXPECT_EQ(savedPanel(), nullptr) << "once per care level";
  EXPECT_EQ(handsShown().size(), 1u) << "the gallery hint stays for the run";
}

TEST_F(MapScreen, EveryVisitWithTheGalleryHintHasOneHandAndLeavingTakesItAway) {
  start();
  finishCareLevelFromTheGallery();
  waitForShowcase();
  const auto ui = Displayer::getInstance()->getLayer(Displayer::UI_LAYER);
  // Counts the pointers in the UI layer whether visible or not, so a hand that was merely hidden
  // on leaving would still be found.
  const auto handsInUi = [&] {
    int n = 0;
    for (int i = 0; i < ui->numChildren(); ++i)
      n += dynamic_cast<const TutorialPointer*>(ui->getChildAt(i).get()) != nullptr ? 1 : 0;
    return n;
  };
  // Coming back from the care level was visit 1, so the count begins at 2. A hand left over from
  // one visit would show as two on the next.
  for (int visit = 2; visit <= 5; ++visit) {
    h->game()->changeState(MossmendGame::START_STATE);
    EXPECT_EQ(handsInUi(), 0) << "on the cover after visit " << visit - 1;
    coverToMap();
    EXPECT_EQ(handsInUi(), 1) << "visit " << visit;
  }
}

TEST_F(MapScreen, ATapOnALockedLevelPansToTheCurrentOneWhereTheMapsHandPoints) {
  start();
  coverToMap();
  waitForShowcase();
  // Scrolls far enough right to bring the locked button into view and move the current level away,
  // so that the pan back can be measured.
  h->drag(900, 400, 100, 400, 0.5);
  h->wait(2);
  ASSERT_LT(map()->x(), -500.0) << "the drag scrolled the map";
  const auto locked = button(9);
  ASSERT_TRUE(locked->unplayable());
  tapOn(*locked);
  // Adds up the delay of the press report, the delay before the scroll and the scroll itself, with
  // three frames to spare.
  h->wait(0.3 + ScrollableLevelSelect::SCROLL_DELAY + ScrollableLevelSelect::SCROLL_TIME +
          3 * kFrame);
  EXPECT_NEAR(map()->x(), 0, 0.01);
  EXPECT_FALSE(screen()->isHelicopterMoving());
  const auto hands = handsShown();
  ASSERT_EQ(hands.size(), 1u);
  EXPECT_EQ(hands[0]->parent(), map().get()) << "the map's own hand, at the current level";

  tapOn(*button(0));
  h->wait(0.3 + 0.5);
  EXPECT_TRUE(handsShown().empty()) << "a level choice stops it";
}

TEST_F(MapScreen, LeavingAtOnceLeavesNoScrollPendingForTheMap) {
  startWith(4);
  coverToMap();
  waitForShowcase();
  h->game()->changeState(MossmendGame::START_STATE);
  // With four levels done the current one lies in the middle of the map, so a scroll still pending
  // would visibly move the map away from 0.
  map()->setX(0);
  coverToMap();
  // Two frames are enough for the visit to begin, but its scroll is still waiting when the screen
  // is left.
  h->frames(2);
  h->game()->changeState(MossmendGame::START_STATE);
  h->wait(6);
  EXPECT_EQ(map()->x(), 0);
}

// A visit left with its pan, its highlight and a flight still to come leaves nothing listening on
// the map, the helicopter or the buttons, and nothing of it waiting to run.
TEST_F(MapScreen, LeavingTheMapLeavesNoListenerOrWaitingCallOfTheVisit) {
  for (const bool flying : {false, true}) {
    SCOPED_TRACE(flying ? "left during the flight" : "left with the highlight waiting");
    // A fresh record pans the whole map, so the highlight after the pan is still to come.
    startWith(0);
    coverToMap();
    waitForShowcase();
    const auto current = map()->getCurrentLevelButton();
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(rt::anim::hasDelayedCallsTo(current.get())) << "the highlight after the pan";
    // A weak pointer watches the visit's ties without keeping them alive, so it expires as soon as
    // the screen lets go of them.
    const std::weak_ptr<const void> ties = screen()->visitTies();
    ASSERT_FALSE(ties.expired());
    if (flying) {
      tapOn(*current);
      // In this round the visit is left with a flight under way, which must not complete into a
      // screen that is gone.
      h->wait(0.3 + 2 * kFrame);
      ASSERT_TRUE(screen()->isHelicopterMoving());
    }
    h->game()->changeState(MossmendGame::START_STATE);

    EXPECT_TRUE(ties.expired());
    EXPECT_FALSE(rt::anim::hasDelayedCallsTo(current.get()));
    EXPECT_FALSE(rt::anim::hasDelayedCallsTo(screen()->scroller().get()));
    EXPECT_EQ(map()->levelSelectedSignal.numListeners(), 0u);
    EXPECT_EQ(map()->tutorialNeededSignal.numListeners(), 0u);
    EXPECT_EQ(h->game()->getHelicopter()->completed.numListeners(), 0u);
    EXPECT_EQ(GenericUI::getInstance()->nextBtnPressed->numListeners(), 0u);
    // Asks for this one listener by object and method, so other listeners on the gallery button do
    // not affect the result.
    EXPECT_FALSE(uiButton(GenericUI::GALLERY_BUTTON)
                     ->pressed.has(screen().get(), &LevelSelectState::gotoGallery));
  }
}

TEST_F(MapScreen, LeavingTheMapWhileTheSavedPanelDropsStopsIt) {
  start();
  finishCareLevelFromTheGallery();
  waitForShowcase();
  h->game()->changeState(MossmendGame::START_STATE);
  coverToMap();
  const auto panel = savedPanel();
  ASSERT_NE(panel, nullptr);
  // Makes sure the drop is under way, as the check after leaving would otherwise pass without
  // showing anything.
  ASSERT_TRUE(rt::tween::isTweening(panel));
  h->game()->changeState(MossmendGame::START_STATE);
  EXPECT_FALSE(rt::tween::isTweening(panel));
}

}  // namespace
