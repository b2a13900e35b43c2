#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/GenericCharacterComponent.h"
#include "components/ToolContact.h"
#include "runtime/display/DisplayObject.h"

// What the care stage's hints ask of a pet: which quest a tool serves and where the hint hand
// points for it. Built on the pet's whole view, which it never reads; reports no quest.
// Promises:
// - binding a tool again replaces its quest: the last binding wins;
// - getQuest answers none for a tool never bound;
// - getPoint answers the point clip's origin on the stage in design units, wherever the clip is
//   nested, read at the call; none when the tool's quest has no point clip.
class TutorialComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  void doQuestToolBinding(const std::string& quest, const std::string& tool);
  void doQuestPointsBinding(const std::string& quest,
                            std::shared_ptr<rt::DisplayObject> clip = nullptr);
  std::optional<std::string> getQuest(const std::string& tool) const;
  // Every quest the tool was bound to, in binding order, each once.
  std::vector<std::string> getQuests(const std::string& tool) const;
  ToolContact::Answer getPoint(const std::string& tool) const;

 private:
  std::map<std::string, std::string> questOfTool_;
  std::map<std::string, std::vector<std::string>> questsOfTool_;
  std::map<std::string, std::shared_ptr<rt::DisplayObject>> pointOfQuest_;
};
