#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// A picture of the gallery that replays its level: its children "locked" and "unlocked" show
// which it is, and an optional child "hotspot" is where it is pressed (else the whole picture).
// Promises:
// - it starts locked, its locked look at alpha 0.9;
// - an unlocked picture reports its first press with the level id, and no later one; locking it
//   again drops the press it waits for;
// - a picture lacking "locked" or "unlocked" is an error naming the picture, thrown at once.
class GalleryItem : public rt::Container, public rt::TwoStep {
 public:
  static constexpr double LOCKED_ALPHA = 0.9;

  GalleryItem(rt::CreateKey key, std::shared_ptr<rt::Clip> picture, std::string id);

  const char* className() const override { return "GalleryItem"; }

  void setLocked(bool locked);
  bool isLocked() const { return locked_; }
  const std::string& levelID() const { return id_; }

  rt::Signal<const std::string&> itemPressed;
  int lid = 0;

 protected:
  void init() override;
  void setState();
  std::shared_ptr<rt::DisplayObject> part(const std::string& name) const;
  // The error for a child the picture lacks, by its path from the picture.

  std::string id_;
  std::shared_ptr<rt::Clip> item;

 private:
  void onPress(rt::PointerEvent& event);

  bool locked_ = true;
  std::shared_ptr<rt::DisplayObject> pressArea_;
};
