/*
 * Adds blinking, an accessory and clothes to a gallery picture, choosing the parts by level id
 * from a small table. The base setup runs first, then the clips inside "unlocked" are fetched and
 * handed to their components. The setters for clothing and accessory work only after this, since
 * they use those components directly.
 */
#include "levels/gallery/GalleryPetItem.h"

#include "components/charactercomps/ComicBlinkingComponent.h"
#include "components/charactercomps/HorseBlinkingComponent.h"
#include "components/charactercomps/HorseGalleryComponent.h"
#include "levels/LevelsEnum.h"
#include "mobile/utils/RequireChild.h"

#include <string>

namespace {

// How a pet's picture blinks and which outfit clips it wears; the pets not listed blink with
// their closed eyes alone and wear ties.
struct Look {
  const char* level;
  bool eyelidBlinker;
  const char* accessory;
  const char* second;
};
constexpr Look kLooks[] = {
    {LevelsEnum::HORSEY_CARE_LEVEL, true, "hair", "backhair"},
    {LevelsEnum::BUNNY_CARE_LEVEL, true, "ties", nullptr},
    {LevelsEnum::CHIPMUNK_CARE_LEVEL, false, "hair", nullptr},
};
constexpr Look kOthers{"", false, "ties", nullptr};

const Look& lookOf(const std::string& level) {
  for (const auto& look : kLooks)
    if (level == look.level) return look;
  // KITTY_CARE_LEVEL, for example, matches no row, so it gets the closed-eyes blinker and "ties".
  return kOthers;
}

}  // namespace

void GalleryPetItem::init() {
  GalleryItem::init();
  const auto unlocked = requireChild<rt::Clip>(*item, "unlocked", className());
  const auto clip = [&](const std::string& name) {
    return requireChild<rt::Clip>(*item, "unlocked/" + name, className());
  };
  const Look& look = lookOf(id_);
  if (look.eyelidBlinker) {
    // The results are dropped on purpose: the calls only make a picture without these children
    // fail here, since the blinker receives just the parent clip.
    clip("eyesClosed");
    clip("eyelid");
    blinker_ = rt::create<HorseBlinkingComponent>(unlocked);
  } else {
    blinker_ = ComicBlinkingComponent::create(clip("eyesClosed"));
  }
  // Wrapping the literal in a string compares the text; two char pointers would compare addresses.
  if (look.accessory == std::string("hair"))
    accesories_ =
        rt::create<HorseGalleryComponent>(clip("hair"), look.second ? clip(look.second) : nullptr);
  else
    accesories_ = rt::create<GalleryComponent>(clip(look.accessory));
  clothing_ = rt::create<GalleryComponent>(clip("clothes"));
}
