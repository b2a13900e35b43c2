#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/GenericCharacterComponent.h"
#include "runtime/display/Container.h"
#include "runtime/signal/Signal.h"

// What the condition components share: finding their parts in the look by name, asking the pet
// for star bursts, and reporting quests. Promises:
// - a part the look lacks is an error naming the look and the part, thrown while the pet is
//   built, never a crash later;
// - a burst scheduled for later is dropped with the component, so a dropped pet bursts nothing.
class ConditionComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  // A star burst at (x, y) in the coordinates of the look the component was built on.
  rt::Signal<double, double> showParticles;

 protected:
  std::shared_ptr<rt::DisplayObject> part(const std::string& name) const;
  // A part that holds children of its own.
  std::shared_ptr<rt::Container> containerPart(const std::string& name) const;
  // A hint hand target: hidden, it still takes part in hit tests.
  std::shared_ptr<rt::DisplayObject> hintTarget(const std::string& name) const;
  // The look's children prefix0, prefix1, … up to the first missing number.
  std::vector<std::shared_ptr<rt::DisplayObject>> numbered(const std::string& prefix) const;

  void report(const std::string& quest) { questCompleted.dispatch(quest); }
  void reopen(const std::string& quest) { questFailed.dispatch(quest); }
  void burst(double x, double y) { showParticles.dispatch(x, y); }
  void burstLater(double seconds, double x, double y);
  // A burst on the part, at the middle of what it spans in the look, wherever its origin is.
  void burstOn(const rt::DisplayObject& part, double seconds = 0);
  rt::Point middleOf(const rt::DisplayObject& part) const;
};
