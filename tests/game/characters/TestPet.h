#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ReportingComponent.h"
#include "characters/GenericCharacter.h"
#include "runtime/lifetime/Self.h"

// A pet with one component on its sick look and the quests it is given, opened in init. It logs
// its cure and what its own listeners see around the bookkeeping of the component's reports.
class TestPet : public GenericCharacter {
 public:
  static constexpr const char* BATHING = "component.bathing_component";

  TestPet(rt::CreateKey key, std::shared_ptr<rt::Clip> view, std::vector<std::string> quests)
      : GenericCharacter(key, std::move(view)), quests_(std::move(quests)) {}

  using GenericCharacter::registerComponent;

  std::shared_ptr<ReportingComponent> bathing() const {
    return std::static_pointer_cast<ReportingComponent>(getComponent(BATHING));
  }

  std::vector<std::string> log;

 protected:
  void init() override {
    const auto self = rt::self(this);
    auto component = rt::create<ReportingComponent>(character->getChild<rt::Clip>("sick"), "dirt");
    component->questCompleted.add(self, &TestPet::beforeBookkeeping);
    registerComponent(BATHING, component);
    component->questCompleted.add(self, &TestPet::afterBookkeeping);
    for (const auto& quest : quests_)
      startQuest(quest);
  }

  void onQuestComplete() override { log.push_back("cure"); }

 private:
  void beforeBookkeeping(const std::string& quest) {
    log.push_back("before " + quest + (checkQuest(quest) ? " done" : " open"));
  }
  void afterBookkeeping(const std::string& quest) {
    log.push_back("after " + quest + (checkQuest(quest) ? " done" : " open"));
  }

  std::vector<std::string> quests_;
};
