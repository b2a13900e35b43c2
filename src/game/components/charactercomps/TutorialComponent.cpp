/*
 * Answers hint lookups from three maps: tool to latest quest, tool to all its quests, and quest to
 * point clip. getPoint chains the first and the last, so a clip bound to a quest serves whichever
 * tools currently lead to that quest.
 */
#include "components/charactercomps/TutorialComponent.h"

#include <algorithm>
#include <utility>

void TutorialComponent::doQuestToolBinding(const std::string& quest, const std::string& tool) {
  questOfTool_[tool] = quest;
  auto& quests = questsOfTool_[tool];
  // Binding A, B and then A again to one tool leaves the list as A, B, while getQuest answers A.
  if (std::find(quests.begin(), quests.end(), quest) == quests.end()) quests.push_back(quest);
}

void TutorialComponent::doQuestPointsBinding(const std::string& quest,
                                             std::shared_ptr<rt::DisplayObject> clip) {
  // A null clip is stored too and replaces an earlier one, so binding a quest without a clip takes
  // its point away.
  pointOfQuest_[quest] = std::move(clip);
}

std::optional<std::string> TutorialComponent::getQuest(const std::string& tool) const {
  const auto found = questOfTool_.find(tool);
  if (found == questOfTool_.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> TutorialComponent::getQuests(const std::string& tool) const {
  const auto found = questsOfTool_.find(tool);
  return found == questsOfTool_.end() ? std::vector<std::string>{} : found->second;
}

ToolContact::Answer TutorialComponent::getPoint(const std::string& tool) const {
  const auto quest = getQuest(tool);
  if (!quest) return std::nullopt;
  const auto found = pointOfQuest_.find(*quest);
  // Covers both a quest with no entry and one bound with a null clip.
  if (found == pointOfQuest_.end() || !found->second) return std::nullopt;
  return ToolContact::snapPoint(*found->second);
}
