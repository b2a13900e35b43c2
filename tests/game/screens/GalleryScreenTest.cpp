/*
 * Plays the gallery screen by tapping the shared buttons of the running game, which the fixture
 * has already brought to the cover. Entering goes through the cover's or the map's gallery button,
 * and leaving goes through the next button, which serves as back here. In between, the tests read
 * the screen state, the stored data and the places of the buttons. Whatever a test stores or
 * forces must be in place before the press that enters, because entering is what it observes.
 */
#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "data/AppData.h"
#include "levels/LevelManager.h"
#include "levels/gallery/SavedPetsGallery.h"

namespace {

class GalleryScreen : public ScreenTest {};

TEST_F(GalleryScreen, ACompletedPetsPictureShowsItInItsOutfitAndItsFirstPressPlaysItsLevel) {
  const auto data = AppData::getInstance();
  data->storeLevelCompletion(0, true);
  data->storeCharacterClothing(0, 1);
  press(GenericUI::GALLERY_BUTTON);
  const auto gallery = std::dynamic_pointer_cast<SavedPetsGallery>(first("SavedPetsGallery"));
  ASSERT_NE(gallery, nullptr);
  EXPECT_EQ(gallery->parent(),
            Displayer::getInstance()->getLayer(Displayer::BACKGROUND_LAYER).get());
  // Stays null when no pet has the level's id, so the assertion after the loop must come before
  // the first use.
  std::shared_ptr<GalleryPetItem> puppy;
  for (const auto& pet : gallery->pets())
    if (pet->levelID() == "level.puppy_care") puppy = pet;
  ASSERT_NE(puppy, nullptr);
  EXPECT_FALSE(puppy->isLocked());
  EXPECT_EQ(puppy->clothing().getCurrentItemID(), 1);

  tapOn(*puppy);
  h.wait(kReport);
  EXPECT_TRUE(h.onScreen(MossmendGame::PLAY_STATE));
  ASSERT_NE(LevelManager::getInstance()->currentLevel(), nullptr);
  EXPECT_EQ(LevelManager::getInstance()->currentLevel()->id(), "level.puppy_care");
}

TEST_F(GalleryScreen, EnteringEndsTheMapsGalleryHintOnlyWhenTheMapHadShownIt) {
  struct Case {
    int before, after;
    bool hintStillOn;
  };
  // Only a stored 0 moves: it becomes 1 and switches the hint off. With -1 or 1 the value is kept
  // and the hint stays as it was.
  const Case cases[] = {{-1, -1, true}, {0, 1, false}, {1, 1, true}};
  for (const auto& c : cases) {
    // Forced on again each round, since the round that starts from 0 clears it and the round from
    // 1 could then not show that the hint is left alone.
    h.game()->galleryTutEnabled = true;
    AppData::setGalleryVisited(c.before);
    press(GenericUI::GALLERY_BUTTON);
    ASSERT_TRUE(h.onScreen(MossmendGame::GALLERY_STATE)) << c.before;
    EXPECT_EQ(AppData::galleryVisited(), c.after) << c.before;
    // A record without the key reads as -1, so the first case holds whether the key is absent or
    // saved as -1.
    EXPECT_EQ(h.savedRecord().getInt("galleryVisited").value_or(-1), c.after) << c.before;
    EXPECT_EQ(h.game()->galleryTutEnabled, c.hintStillOn) << c.before;
    // Goes back to the cover, so the next round's press enters the gallery anew; three rounds give
    // the three entries counted at the end.
    press(GenericUI::NEXT_BUTTON);
  }
  EXPECT_EQ(h.analyticsCount("User entered gallery screen"), 3);
}

TEST_F(GalleryScreen, ItsBackButtonReturnsWhereTheGalleryWasEnteredFrom) {
  struct Case {
    std::vector<const char*> way;
    const char* backTo;
  };
  // The third row repeats the first after a visit from the map, so a way back remembered from that
  // visit would show.
  const Case cases[] = {
      {{GenericUI::GALLERY_BUTTON}, MossmendGame::START_STATE},
      {{GenericUI::PLAY_BUTTON, GenericUI::GALLERY_BUTTON}, MossmendGame::LEVEL_SELECT_STATE},
      {{GenericUI::GALLERY_BUTTON}, MossmendGame::START_STATE},
  };
  for (const auto& c : cases) {
    // The second row ends on the map, and one more press of back leads from there to the cover,
    // where each way begins.
    if (!h.onScreen(MossmendGame::START_STATE)) press(GenericUI::NEXT_BUTTON);
    for (const char* key : c.way)
      press(key);
    ASSERT_TRUE(h.onScreen(MossmendGame::GALLERY_STATE)) << c.backTo;
    press(GenericUI::NEXT_BUTTON);
    EXPECT_TRUE(h.onScreen(c.backTo)) << c.backTo;
  }
}

TEST_F(GalleryScreen, ShowsItsBackgroundAMirroredBackButtonSettingsAndOneThumbnail) {
  press(GenericUI::GALLERY_BUTTON);
  EXPECT_TRUE(GameHarness::shown(*h.findByArtKey("GalleryBackgroundView")));
  const auto back = button(GenericUI::NEXT_BUTTON);
  EXPECT_DOUBLE_EQ(back->scaleX(), -1) << "the next arrow turned round means back";
  const auto at = [](const char* key) { return placeOf(*button(key)); };
  const auto b = at(GenericUI::NEXT_BUTTON), s = at(GenericUI::SETTINGS_BUTTON),
             t = at(GenericUI::THUMBS_BUTTON);
  // Just over one unit, so a place cut to a whole unit still passes: an edge meant for 10 may read
  // 9 or 11.
  constexpr double cut = 1.01;
  EXPECT_NEAR(b.x, 10, cut);
  // The back button is held by its middle, 70 units above the bottom of the 768 high design, so
  // 698; the settings button is held by its right edge.
  EXPECT_NEAR(b.y + b.height / 2, 768 - 70, cut);
  EXPECT_NEAR(s.x + s.width, AppData::NEW_WIDTH - 10, cut);
  EXPECT_NEAR(s.y, 10, cut);
  EXPECT_NEAR(t.x, 10, cut);
  EXPECT_NEAR(t.y, 10, cut);
  const char* shownKeys[] = {GenericUI::NEXT_BUTTON, GenericUI::SETTINGS_BUTTON,
                             GenericUI::THUMBS_BUTTON};
  for (const char* key : shownKeys)
    EXPECT_TRUE(GameHarness::shown(*button(key))) << key;
  const char* hiddenKeys[] = {GenericUI::PLAY_BUTTON, GenericUI::GALLERY_BUTTON,
                              GenericUI::CREDITS_BUTTON, GenericUI::FOR_PARENTS_BUTTON};
  for (const char* key : hiddenKeys)
    EXPECT_FALSE(GameHarness::shown(*button(key))) << key << " belongs to the cover";
}

}  // namespace
