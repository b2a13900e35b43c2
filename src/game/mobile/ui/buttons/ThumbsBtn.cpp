/*
 * Collects the picture's numbered thumbnails once, at construction, and from then on only switches
 * their visibility, so that one shows at a time.
 */
#include "mobile/ui/buttons/ThumbsBtn.h"

#include <cmath>
#include <string>

#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/device/Random.h"

ThumbsBtn::ThumbsBtn(rt::CreateKey key)
    : GenericButton(key, AssetFactory::getAsset("ui.thumbs_button_view")) {
  setScale(scaleX() * DisplayUtils::INTERFACE_SCALE);
  spammable = true;
  for (int i = 0;; ++i) {
    auto thumb = view->getChildByName("thumb_" + std::to_string(i));
    // The first missing number ends the search: with thumb_0, thumb_1 and thumb_3, only two are
    // collected.
    if (!thumb) break;
    thumb->setVisible(false);
    thumbs.push_back(std::move(thumb));
  }
  // at throws when no thumbnail was found.
  thumbs.at(0)->setVisible(true);
}

void ThumbsBtn::chooseThumb() {
  const auto count = static_cast<double>(thumbs.size());
  // With four thumbnails, a draw of 0.7 gives floor(2.8) = 2, so thumb_2 shows.
  const auto chosen =
      static_cast<std::size_t>(std::floor(rt::random(rt::RandomStream::Looks) * count));
  for (std::size_t i = 0; i < thumbs.size(); ++i)
    thumbs[i]->setVisible(i == chosen);
}

void ThumbsBtn::onScreenEntered(double scale) {
  chooseThumb();
  setScale(scale);
}
