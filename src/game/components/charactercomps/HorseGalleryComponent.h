#pragma once

#include <memory>

#include "components/charactercomps/GalleryComponent.h"

// The hair styles of the pony and the chipmunk: like the clothes, but never bare. Built on the
// hair clip and, optionally, a second clip whose "item_N" follows hair item N (the pony's back
// hair); the second clip takes part only when it has an item for every hair style. Promises:
// - index −1 is the initial look, the last style (with its back hair), shown from construction;
// - showNextItem steps −1, 0, 1, …, last, 0, …, revealing and bursting like the clothes;
// - showItem shows that style at once; −1, or an index with no style, the initial look.
class HorseGalleryComponent : public GalleryComponent {
 public:
  HorseGalleryComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> hair,
                        std::shared_ptr<rt::Clip> second = nullptr);

  void showNextItem() override;
  void showItem(int index) override;

 protected:
  void init() override;
  void hideAll() override;

 private:
  // The style index shown for an index, the initial look being the last style.
  int shownStyle(int index) const;
  void showStyleAtOnce(int style);

  std::shared_ptr<rt::Clip> secondClip_;
  Items second_;
};
