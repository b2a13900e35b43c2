#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "components/GenericCharacterComponent.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// A pet: a container around one view clip, assembled from components kept by component key,
// with a table of its quests, each open (0) or done (1). Promises:
// - made through rt::create<T>(view, args…), which runs init() once the whole object is held; the
//   view is the first child, at the origin; the pet works without being on the display list;
// - every completion report marks its quest done and dispatches questsUpdated, repeats
//   included; a failure report re-opens its quest and dispatches nothing; reports for quests
//   never started enter the table;
// - checkQuests cures (onQuestComplete, then questsCompleted) every time it finds no quest open,
//   an empty table included; nothing remembers an earlier cure;
// - a component registered under a taken key replaces the first for look-ups only: the pet keeps
//   both, and both go on reporting.
class GenericCharacter : public rt::Container, public rt::TwoStep {
 public:
  // Where a burst goes when no point is given: the look's own default point.
  static constexpr double DEFAULT_BURST = -9999;

  GenericCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view);

  const char* className() const override { return "GenericCharacter"; }

  // Null when no component is registered under the key.
  std::shared_ptr<GenericCharacterComponent> getComponent(const std::string& key) const;
  virtual void update(double dt);
  void startQuest(const std::string& key);
  void completeQuest(const std::string& key);
  void checkQuests();
  // False for an open quest, one the table does not hold, and no key at all.
  bool checkQuest(const std::optional<std::string>& key) const;
  // May run more than once before the pet is dropped.
  virtual void reset();
  // Overrides take the defaults from here: give none of their own.
  virtual void showParticles(double x = DEFAULT_BURST, double y = DEFAULT_BURST);
  virtual void showParticles2(double x = DEFAULT_BURST, double y = DEFAULT_BURST);
  virtual void showFinalParticles();
  // The care room shows the pet: a pet that starts something of its own there starts it here.
  virtual void enterRoom() {}
  // A breath of the breathing mask; only a pet that shows its breathing answers it.
  virtual void toggleBreathing() {}

  int origX = 0;
  int origY = 0;
  rt::Signal<> questsCompleted;
  rt::Signal<const std::string&> questsUpdated;

 protected:
  void init() override;
  // Pet listeners subscribed to the component's reports before this call run before the
  // bookkeeping, those subscribed after it run after it.
  void registerComponent(const std::string& key,
                         const std::shared_ptr<GenericCharacterComponent>& component);
  virtual void onQuestComplete();

  std::shared_ptr<rt::Clip> character;
  std::map<std::string, std::shared_ptr<GenericCharacterComponent>> componentDict;
  std::map<std::string, int> questDict;

 private:
  // Every component ever registered, replaced ones too, so that they live as long as the pet.
  std::vector<std::shared_ptr<GenericCharacterComponent>> registered_;
};
