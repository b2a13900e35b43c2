/*
 * Keeps a pet's components and the state of its quests, and turns component reports into pet
 * signals. A registered component's completion or failure report lands in completeQuest or
 * startQuest, which write the quest table. Neither of them looks for a cure: that happens when
 * checkQuests is called.
 */
#include "characters/GenericCharacter.h"

#include <algorithm>

#include "runtime/lifetime/Self.h"

namespace {
// checkQuests counts whatever is not OPEN as finished, while checkQuest demands DONE, so a third
// state would need both changed.
constexpr int OPEN = 0;
constexpr int DONE = 1;
}  // namespace

GenericCharacter::GenericCharacter(rt::CreateKey, std::shared_ptr<rt::Clip> view)
    : character(std::move(view)) {
  // The view has been moved into the member, so only character may be used from here on; it must
  // not be null.
  character->setPosition(0, 0);
  addChild(character);
}

std::shared_ptr<GenericCharacterComponent> GenericCharacter::getComponent(
    const std::string& key) const {
  const auto found = componentDict.find(key);
  return found == componentDict.end() ? nullptr : found->second;
}

void GenericCharacter::update(double) {}

void GenericCharacter::startQuest(const std::string& key) {
  questDict[key] = OPEN;
}

void GenericCharacter::completeQuest(const std::string& key) {
  // Written before the dispatch, so a listener that calls checkQuest with this key already gets
  // true.
  questDict[key] = DONE;
  questsUpdated.dispatch(key);
}

void GenericCharacter::checkQuests() {
  const bool questComplete =
      std::ranges::none_of(questDict, [](const auto& q) { return q.second == OPEN; });
  // With one quest done and another open this returns; once the second is done too, the pet's own
  // hook runs first and the listeners hear of it afterwards.
  if (!questComplete) return;
  onQuestComplete();
  questsCompleted.dispatch();
}

bool GenericCharacter::checkQuest(const std::optional<std::string>& key) const {
  if (!key) return false;
  // A look-up that must not insert: a new entry would start at 0, which is OPEN, and hold back the
  // cure.
  const auto found = questDict.find(*key);
  return found != questDict.end() && found->second == DONE;
}

void GenericCharacter::reset() {}

void GenericCharacter::showParticles(double, double) {}

void GenericCharacter::showParticles2(double, double) {}

void GenericCharacter::showFinalParticles() {}

void GenericCharacter::init() {}

void GenericCharacter::registerComponent(
    const std::string& key, const std::shared_ptr<GenericCharacterComponent>& component) {
  componentDict[key] = component;
  registered_.push_back(component);
  component->questCompleted.add(rt::self(this), &GenericCharacter::completeQuest);
  component->questFailed.add(rt::self(this), &GenericCharacter::startQuest);
}

void GenericCharacter::onQuestComplete() {}
