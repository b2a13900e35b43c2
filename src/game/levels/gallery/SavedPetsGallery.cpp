/*
 * Builds the gallery scene from two picture tables, then applies the saved record to it. Each row
 * carries the indexes that tie its picture to the saved lists, so completion decides the lock and
 * the saved outfit decides what a pet wears. Presses from pets and minigames meet in one relay
 * that sends the level id on.
 */
#include "levels/gallery/SavedPetsGallery.h"

#include "components/charactercomps/BlinkingComponent.h"
#include "data/AppData.h"
#include "levels/LevelsEnum.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/lifetime/Self.h"

namespace {

// The two indexes count differently: lid runs over all levels, nid over pets only. The bear is the
// eleventh level and the sixth pet, hence 10 and 5. A wrong lid would unlock a picture by another
// level's progress.
struct Picture {
  const char* key;
  const char* level;
  int x, y;
  // The level's place in the saved completion flags.
  int lid;
  // The pet's place in the saved outfits; −1 for a minigame.
  int nid;
};

// In the order they are made and stacked, later ones in front.
constexpr Picture kPets[] = {
    {"gallery.pony_view", LevelsEnum::HORSEY_CARE_LEVEL, 439, 54, 4, 2},
    {"gallery.bear_view", LevelsEnum::BEAR_CARE_LEVEL, 882, 92, 10, 5},
    {"gallery.bunny_view", LevelsEnum::BUNNY_CARE_LEVEL, 616, 221, 6, 3},
    {"gallery.chip_view", LevelsEnum::CHIPMUNK_CARE_LEVEL, 790, 269, 8, 4},
    {"gallery.cat_view", LevelsEnum::KITTY_CARE_LEVEL, 915, 428, 2, 1},
    {"gallery.dog_view", LevelsEnum::PUPPY_CARE_LEVEL, 570, 462, 0, 0},
};
constexpr Picture kGames[] = {
    {"gallery.chip_game_view", LevelsEnum::CHIPMUNK_MINIGAME, 778, 28, 9, -1},
    {"gallery.pony_game_view", LevelsEnum::HORSEY_MINIGAME, 592, 0, 5, -1},
    {"gallery.bunny_game_view", LevelsEnum::BUNNY_MINIGAME, 559, 380, 7, -1},
    {"gallery.cat_game_view", LevelsEnum::KITTY_MINIGAME, 1003, 333, 3, -1},
    {"gallery.dog_game_view", LevelsEnum::PUPPY_MINIGAME, 501, 672, 1, -1},
};

template <class T>
T at(const std::vector<T>& list, int index, T missing) {
  // Tolerates a short record and the −1 index. With three saved flags, the pony's lid 4 is out of
  // range and yields the missing value. The sign is tested before the index is used.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : missing;
}

}  // namespace

void SavedPetsGallery::init() {
  const auto self = rt::self(this);

  girl_ = AssetFactory::getAsset("gallery.girl_view", GIRL_X, GIRL_Y);
  girlBlinker_ = rt::create<BlinkingComponent>(girl_);
  // Added first, so the girl stands behind every picture.
  addChild(girl_);

  for (const auto& picture : kPets) {
    auto pet = rt::create<GalleryPetItem>(AssetFactory::getAsset(picture.key), picture.level);
    pet->setPosition(picture.x, picture.y);
    pet->nid = picture.nid;
    pet->lid = picture.lid;
    pets_.push_back(std::move(pet));
  }
  // Pets are attached before any minigame is made, so the minigame pictures lie in front of them.
  for (const auto& pet : pets_) {
    pet->itemPressed.add(self, &SavedPetsGallery::relay);
    addChild(pet);
  }
  for (const auto& picture : kGames) {
    auto game = rt::create<GalleryItem>(AssetFactory::getAsset(picture.key), picture.level);
    game->setPosition(picture.x, picture.y);
    game->lid = picture.lid;
    game->itemPressed.add(self, &SavedPetsGallery::relay);
    addChild(game);
    games_.push_back(std::move(game));
  }

  const auto& data = *AppData::getInstance();
  const auto& completed = data.getLevelsCompletion();
  for (const auto& pet : pets_) {
    // A missing flag counts as false and so leaves the picture locked.
    pet->setLocked(!at(completed, pet->lid, false));
    // Looked up by nid, not lid: the pony reads outfit entry 2 but completion flag 4. Without an
    // entry, −1 is passed on.
    pet->setClothing(at(data.getCharacterClothing(), pet->nid, -1));
    pet->setAccesory(at(data.getCharacterAccesory(), pet->nid, -1));
  }
  for (const auto& game : games_)
    game->setLocked(!at(completed, game->lid, false));
}

void SavedPetsGallery::relay(const std::string& levelID) {
  itemPressed.dispatch(levelID);
}
