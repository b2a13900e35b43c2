#include "components/charactercomps/TutorialComponent.h"

#include <utility>

void TutorialComponent::doQuestToolBinding(const std::string& quest, const std::string& tool) {
  questOfTool_[tool] = quest;
}

void TutorialComponent::doQuestPointsBinding(const std::string& quest,
                                             std::shared_ptr<rt::DisplayObject> clip) {
  pointOfQuest_[quest] = std::move(clip);
}

std::optional<std::string> TutorialComponent::getQuest(const std::string& tool) const {
  const auto found = questOfTool_.find(tool);
  if (found == questOfTool_.end()) return std::nullopt;
  return found->second;
}

ToolContact::Answer TutorialComponent::getPoint(const std::string& tool) const {
  const auto quest = getQuest(tool);
  if (!quest) return std::nullopt;
  const auto found = pointOfQuest_.find(*quest);
  if (found == pointOfQuest_.end() || !found->second) return std::nullopt;
  return ToolContact::snapPoint(*found->second);
}
