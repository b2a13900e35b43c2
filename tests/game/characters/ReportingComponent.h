#pragma once

#include <memory>
#include <string>
#include <utility>

#include "components/GenericCharacterComponent.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

// A pet component whose condition the test cures and brings back by hand. Like the real ones it
// keeps an argument of its own and reads it in init.
class ReportingComponent : public GenericCharacterComponent {
 public:
  ReportingComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip, std::string spotName)
      : GenericCharacterComponent(key, std::move(clip)), spotName_(std::move(spotName)) {}

  void report(const std::string& quest) { questCompleted.dispatch(quest); }
  void fail(const std::string& quest) { questFailed.dispatch(quest); }
  // Reports the quest again a second later, as a component that keeps stepping would.
  void reportLater(const std::string& quest) {
    laterQuest_ = quest;
    rt::anim::delayedCall(1, {rt::self(this), &ReportingComponent::reportLaterQuest});
  }

  const std::shared_ptr<rt::DisplayObject>& spot() const { return spot_; }

 protected:
  void init() override { spot_ = character->getChildByName(spotName_); }

 private:
  void reportLaterQuest() { report(laterQuest_); }

  std::string spotName_;
  std::string laterQuest_;
  std::shared_ptr<rt::DisplayObject> spot_;
};
