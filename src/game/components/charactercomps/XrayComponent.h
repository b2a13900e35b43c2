#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/ToolContact.h"
#include "components/charactercomps/ConditionComponent.h"
#include "runtime/display/Clip.h"

// Broken bones found with the x-ray, one bone area (a hotspot clip whose id the pet gives) per
// x-ray view, in the same order. Promises:
// - canXray makes the first bone area under the point not yet x-rayed the current one; doXray
//   marks it x-rayed, sends xrayDone with its id and answers its snap point (none when no such
//   area lies under the point);
// - completeXray counts one bone fixed and fades the look's fracture mark of the bone last x-rayed
//   ("fracture_N", N its place in the list), where the art has one; the last reports
//   "quest.quest_xray", and areBonesFixed turns true once the report's receivers have run; later
//   calls report nothing.
class XrayComponent : public ConditionComponent {
 public:
  XrayComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                std::vector<std::shared_ptr<rt::Clip>> views,
                std::vector<std::shared_ptr<rt::DisplayObject>> hotspots);

  const std::vector<std::shared_ptr<rt::Clip>>& getXrays() const { return views_; }
  bool canXray(rt::Point point);
  ToolContact::Answer doXray(rt::Point point);
  int getCurrentIteration() const { return current_; }
  void completeXray();
  bool areBonesFixed() const { return bonesFixed_; }

  rt::Signal<const std::string&> xrayDone;

 private:
  struct Bone {
    std::shared_ptr<rt::DisplayObject> hotspot;
    bool xrayed = false;
  };

  std::optional<std::size_t> boneAt(rt::Point point) const;

  std::vector<std::shared_ptr<rt::Clip>> views_;
  std::vector<Bone> bones_;
  int remaining_;
  int current_ = 0;
  int lastXrayed_ = -1;
  bool bonesFixed_ = false;
};
