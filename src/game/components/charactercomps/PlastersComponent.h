#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/ToolContact.h"
#include "components/charactercomps/ConditionComponent.h"
#include "runtime/display/Clip.h"

// The wounds "wound_0", "wound_1", … (each with its own name as id), covered one plaster each.
// Promises:
// - getPlasters is the same eight design pictures "plaster_view_0" to "plaster_view_7" on every
//   call, made once at construction, each with its key as id, placed on the console's 4 × 2 grid;
// - a plaster laid over an uncovered wound covers the first such wound in order only: it joins
//   "woundsContainer" where the tool held it, at scale 0.5, and glides onto the wound's place and
//   turn in 0.5 s, with bandagingDone (the wound's id) at once, "sound.plaster" and a burst at
//   the wound 0.5 s later; the last wound reports "quest.quest_plasters";
// - a point within 32 design units of an uncovered wound's origin (its middle) counts as over it,
// the
//   nearest such wound when the point is over none;
// - no plaster, or no uncovered wound under the point or that near it: nothing.
class PlastersComponent : public ConditionComponent {
 public:
  PlastersComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip, std::string iconKey);

  const std::vector<std::shared_ptr<rt::Clip>>& getPlasters() const { return plasters_; }
  const std::string& getName() const { return iconKey_; }
  bool canBandage(rt::Point point) const;
  void doBandaging(rt::Point point, const std::shared_ptr<rt::DisplayObject>& plaster);

  rt::Signal<const std::string&> bandagingDone;

 protected:
  void init() override;

 private:
  struct Wound {
    std::shared_ptr<rt::DisplayObject> clip;
    bool healed = false;
  };

  // The first uncovered wound under the point, else the nearest one within reach.
  std::optional<std::size_t> woundAt(rt::Point point) const;

  std::string iconKey_;
  std::vector<std::shared_ptr<rt::Clip>> plasters_;
  std::vector<Wound> wounds_;
  std::shared_ptr<rt::Container> container_;
  int remaining_ = 0;
};
