/*
 * Checks the gallery of saved pets and games against what AppData holds: which pictures are open,
 * what the pets wear and which taps are reported. A test stores completions and outfits first and
 * calls build() after, so the gallery is made from those values. The helpers then find a picture
 * by its level ID, look inside its art by child name and tap it through the stage host. Reported
 * presses gather in one list in the order they come. The last test needs no gallery and builds
 * single pictures from art with a child taken out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../GameStageTest.h"
#include "levels/gallery/SavedPetsGallery.h"

namespace {

class SavedPetsGalleryTest : public GameStageTest {
 protected:
  void SetUp() override {
    GameStageTest::SetUp();
    startStage(1400, 768);
  }
  void build() {
    gallery = rt::create<SavedPetsGallery>();
    // The gallery has to be on the stage, since tap() measures a picture in stage coordinates and
    // sends the touch through the host.
    host->stage()->addChild(gallery);
    gallery->itemPressed.add([this](const std::string& id) { pressed.push_back(id); });
  }
  std::vector<std::shared_ptr<GalleryItem>> pictures() const {
    // Pets come before games, and the result is a new list that shares the gallery's items.
    std::vector<std::shared_ptr<GalleryItem>> all(gallery->pets().begin(), gallery->pets().end());
    all.insert(all.end(), gallery->games().begin(), gallery->games().end());
    return all;
  }
  std::shared_ptr<GalleryItem> picture(const std::string& level) const {
    for (const auto& item : pictures())
      if (item->levelID() == level) return item;
    return nullptr;
  }
  std::shared_ptr<GalleryPetItem> pet(const std::string& level) const {
    // Null when no picture has that level or when the picture found is not a GalleryPetItem.
    return std::dynamic_pointer_cast<GalleryPetItem>(picture(level));
  }
  void tap(const GalleryItem& item) {
    const auto box = item.getBounds(host->stage().get());
    host->tap({box.x + box.width / 2, box.y + box.height / 2});
    host->runFrames(1);
  }
  static std::shared_ptr<rt::DisplayObject> child(const GalleryItem& item, const std::string& a,
                                                  const std::string& b = "") {
    // A picture's art is its first child. With b given, a must exist and be a container, as the
    // cast does not check it; for example "unlocked" and "clothes" reach the clothes inside the
    // open look.
    auto clip = std::static_pointer_cast<rt::Container>(item.getChildAt(0));
    auto found = clip->getChildByName(a);
    if (b.empty()) return found;
    return std::static_pointer_cast<rt::Container>(found)->getChildByName(b);
  }
  // The numbered outfit items shown in the unlocked look's outfit clip.
  static std::vector<int> worn(const GalleryItem& item, const std::string& outfit) {
    const auto clip = std::static_pointer_cast<rt::Container>(child(item, "unlocked", outfit));
    std::vector<int> on;
    // Counting stops at the first missing number, and an empty result means that nothing is worn.
    for (int i = 0; auto found = clip->getChildByName("item_" + std::to_string(i)); ++i)
      if (found->visible()) on.push_back(i);
    return on;
  }

  std::shared_ptr<SavedPetsGallery> gallery;
  std::vector<std::string> pressed;
};

TEST_F(SavedPetsGalleryTest, WithNoSavedRecordEveryPictureIsLockedAndPressesDoNothing) {
  build();
  // The fixed count keeps the loop below from passing on an empty gallery.
  ASSERT_EQ(pictures().size(), 11u);
  for (const auto& item : pictures()) {
    EXPECT_TRUE(item->isLocked()) << item->levelID();
    EXPECT_TRUE(child(*item, "locked")->visible()) << item->levelID();
    EXPECT_DOUBLE_EQ(child(*item, "locked")->alpha(), 0.9);
    EXPECT_FALSE(child(*item, "unlocked")->visible()) << item->levelID();
    tap(*item);
  }
  EXPECT_TRUE(pressed.empty());
  // The girl is the gallery's first child, so this depends on the order in which the gallery adds
  // its children.
  const auto girlsEyes =
      std::static_pointer_cast<rt::Container>(gallery->getChildAt(0))->getChildByName("eyesClosed");
  bool blinked = false;
  // Looks after each single frame, for up to 480 frames, so that a short blink is not stepped
  // over.
  for (int frame = 0; frame < 8 * 60 && !blinked; ++frame) {
    host->runFrames(1);
    blinked = girlsEyes->visible();
  }
  EXPECT_TRUE(blinked) << "the girl blinks";
}

TEST_F(SavedPetsGalleryTest, ACompletedLevelsPictureIsUnlockedInItsSavedOutfitAndPressedOnce) {
  const auto data = AppData::getInstance();
  // Levels and characters are numbered apart: completion 3 opens the kitty's minigame, while
  // character 1 is the kitty herself.
  data->storeLevelCompletion(0, true);
  data->storeLevelCompletion(3, true);
  data->storeCharacterClothing(0, 1);
  data->storeCharacterAccesory(0, 2);
  data->storeCharacterClothing(1, 0);
  data->saveData();
  build();

  for (const auto& item : pictures()) {
    const bool open =
        item->levelID() == "level.puppy_care" || item->levelID() == "level.kitty_minigame";
    EXPECT_EQ(item->isLocked(), !open) << item->levelID();
    EXPECT_EQ(child(*item, "unlocked")->visible(), open) << item->levelID();
  }
  const auto puppy = pet("level.puppy_care");
  EXPECT_EQ(worn(*puppy, "clothes"), std::vector<int>{1});
  EXPECT_EQ(worn(*puppy, "ties"), std::vector<int>{2});
  EXPECT_EQ(worn(*pet("level.kitty_care"), "clothes"), std::vector<int>{0})
      << "outfits are set on locked pictures too";
  EXPECT_TRUE(worn(*pet("level.bear_care"), "ties").empty());

  // Four taps give two reports: the puppy's second tap and the tap on the locked kitty picture add
  // nothing.
  tap(*puppy);
  tap(*puppy);
  tap(*picture("level.kitty_minigame"));
  tap(*picture("level.kitty_care"));
  EXPECT_EQ(pressed, (std::vector<std::string>{"level.puppy_care", "level.kitty_minigame"}));
}

TEST_F(SavedPetsGalleryTest, HairNeverChosenShowsTheLastStyleWithItsBackHair) {
  const auto data = AppData::getInstance();
  data->storeLevelCompletion(4, true);
  // Character 2 is the pony, whose accessory number picks the hair. A stored -1 shows style 2 on
  // both hair clips instead of leaving them bare, while the chipmunk's 0 is a real choice.
  data->storeCharacterAccesory(2, -1);
  data->storeCharacterAccesory(4, 0);
  build();
  const auto pony = pet("level.horsey_care");
  EXPECT_FALSE(pony->isLocked());
  EXPECT_EQ(worn(*pony, "hair"), std::vector<int>{2});
  EXPECT_EQ(worn(*pony, "backhair"), std::vector<int>{2});
  EXPECT_EQ(worn(*pet("level.chipmunk_care"), "hair"), std::vector<int>{0});
}

TEST_F(SavedPetsGalleryTest, APictureLackingAChildIsAnErrorNamingThePictureAndTheChild) {
  struct Case {
    const char* key;
    const char* level;
    const char* inside;
    const char* child;
  };
  const Case cases[] = {
      {"gallery.dog_view", "level.puppy_care", "", "locked"},
      {"gallery.pony_view", "level.horsey_care", "unlocked", "backhair"},
      {"gallery.chip_view", "level.chipmunk_care", "unlocked", "eyesClosed"},
      {"gallery.cat_game_view", "level.kitty_minigame", "", "unlocked"},
  };
  for (const auto& c : cases) {
    auto art = AssetFactory::getAsset(c.key);
    // An empty "inside" means the child is taken from the art itself, otherwise from the named
    // clip within it.
    auto parent = std::string(c.inside).empty()
                      ? std::static_pointer_cast<rt::Container>(art)
                      : std::dynamic_pointer_cast<rt::Container>(art->getChildByName(c.inside));
    ASSERT_NE(parent, nullptr) << c.key;
    parent->removeChild(parent->getChildByName(c.child));
    try {
      // The key decides the type to build: "gallery.cat_game_view" contains "_game_" and makes a
      // plain GalleryItem, the other three make a GalleryPetItem.
      if (std::string(c.key).find("_game_") != std::string::npos)
        rt::create<GalleryItem>(art, c.level);
      else
        rt::create<GalleryPetItem>(art, c.level);
      // Reached only when the picture was built without throwing; an exception of another type is
      // not caught here and fails the test too.
      ADD_FAILURE() << c.key << " built without " << c.child;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.child), std::string::npos) << e.what();
    }
  }
}

}  // namespace
