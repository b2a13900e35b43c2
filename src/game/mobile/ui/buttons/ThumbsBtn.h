#pragma once

#include <vector>

#include "mobile/ui/buttons/GenericButton.h"

// The more-games button with a row of thumbnails, one of which shows at a time. Its picture must
// hold at least "thumb_0".
class ThumbsBtn : public GenericButton {
 public:
  explicit ThumbsBtn(rt::CreateKey key);

  const char* className() const override { return "ThumbsBtn"; }

  // One thumbnail, drawn uniformly at random, shows; the others hide.
  void chooseThumb();
  // A new thumbnail, and the button's scale replaced by this one.
  void onScreenEntered(double scale);

 private:
  std::vector<std::shared_ptr<rt::DisplayObject>> thumbs;
};
