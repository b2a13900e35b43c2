#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "../characters/TestClips.h"
#include "characters/GenericCharacter.h"
#include "components/charactercomps/HelperComponent.h"
#include "components/charactercomps/TutorialComponent.h"
#include "data/QuestEnum.h"

// A component that reports its spots done one by one, the way the condition components do.
class SpotComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;
  rt::Signal<const std::string&> unlockDone;
};

// A pet on plain clips, assembled the way the care pets are: hidden hint circles with spot ids
// on its sick look (two wounds, two eyes sharing one id, a cage lock), a hand target nested in a
// scaled head, the tutorial tables filled in quest registration, and the spot reports
// connected to the helper. Its update runs the helper's pulse step.
class HintPet : public GenericCharacter {
 public:
  HintPet(rt::CreateKey key, std::shared_ptr<rt::Clip> view)
      : GenericCharacter(key, std::move(view)) {}

  static std::shared_ptr<rt::Clip> view() {
    auto view = namedClip("view");
    auto sick = namedClip("sick");
    for (const char* name : {"wound_0", "wound_1", "eye_l", "eye_r", "lock"})
      sick->addChild(namedClip(name));
    auto head = namedClip("head");
    head->addChild(namedClip("mouthTutHotspot"));
    sick->addChild(head);
    view->addChild(sick);
    return view;
  }

  void update(double dt) override { helper->update(dt); }

  std::shared_ptr<rt::Clip> sick() const { return character->getChild<rt::Clip>("sick"); }
  std::shared_ptr<rt::DisplayObject> circle(const std::string& name) const {
    return sick()->getChildByName(name);
  }

  std::shared_ptr<TutorialComponent> tutorial;
  std::shared_ptr<HelperComponent> helper;
  std::shared_ptr<SpotComponent> spots;

 protected:
  void init() override {
    tutorial = rt::create<TutorialComponent>(character);
    registerComponent("component.tutorial_component", tutorial);
    const struct {
      const char* name;
      const char* id;
      const char* quest;
    } circles[] = {{"wound_0", "wound_0", QuestEnum::QUEST_INJECTION},
                   {"wound_1", "wound_1", QuestEnum::QUEST_INJECTION},
                   {"eye_l", "eyeHotspot", QuestEnum::QUEST_EYE_DROPS},
                   {"eye_r", "eyeHotspot", QuestEnum::QUEST_EYE_DROPS},
                   {"lock", "lockHotspot_0", QuestEnum::QUEST_CAGE}};
    for (const auto& c : circles) {
      circle(c.name)->setVisible(false);
      circle(c.name)->setId(c.id);
    }
    helper = rt::create<HelperComponent>(sick());
    registerComponent("component.helper_component", helper);
    for (const auto& c : circles)
      helper->registerHelper(circle(c.name), c.quest);
    spots = rt::create<SpotComponent>(sick());
    spots->unlockDone.add(helper, &HelperComponent::completeHelp);

    const auto mouth = sick()->getChild<rt::Clip>("head")->getChildByName("mouthTutHotspot");
    mouth->setVisible(false);
    registerQuest(QuestEnum::QUEST_DIRT, "tools.shower_tool");
    registerQuest(QuestEnum::QUEST_THERMO, "tools.thermo_tool", mouth);
    registerQuest(QuestEnum::QUEST_INJECTION, "tools.seringe_tool");
    registerQuest(QuestEnum::QUEST_NO_BUBBLES, "tools.shower_tool");
  }

 private:
  void registerQuest(const std::string& quest, const std::string& tool,
                     std::shared_ptr<rt::DisplayObject> point = nullptr) {
    startQuest(quest);
    tutorial->doQuestToolBinding(quest, tool);
    tutorial->doQuestPointsBinding(quest, std::move(point));
  }
};
