#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The gallery button, its picture drawn at 0.6.
class GalleryBtn : public GenericButton {
 public:
  explicit GalleryBtn(rt::CreateKey key);

  const char* className() const override { return "GalleryBtn"; }
};
