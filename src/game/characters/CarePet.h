#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/GenericCharacter.h"
#include "characters/PetParts.h"
#include "characters/PetTable.h"
#include "components/charactercomps/HelperComponent.h"
#include "components/charactercomps/ParticleComponent.h"
#include "components/charactercomps/TutorialComponent.h"
#include "runtime/particles/Emitter.h"

// A pet of a care level, assembled from its table. Promises:
// - it starts sick: the sick look shown, the healthy look hidden, every quest of the table open,
//   each tool bound to its quest for the hints (a tool bound twice stands for the later quest);
// - a view that lacks a child the pet or its components search is an error naming the art and
//   the child, thrown while the pet is built;
// - the cure plays once, at the first check that finds every quest done: the sick look whitens
//   and fades out from 0.5 s to 1.0 s, the final burst with the pet's sound comes at 1.0 s, and
//   the healthy look fades in from white from 1.0 s to 1.5 s; later checks find it cured and
//   play nothing again (they still dispatch questsCompleted);
// - every emitter it started is stopped when it is dropped.
class CarePet : public GenericCharacter {
 public:
  static constexpr double CURE_FADE_OUT = 0.5;
  static constexpr double CURE_FADE_IN = 1.0;
  static constexpr double CURE_SECONDS = 0.5;
  static constexpr double PLASTERS_RECHECK = 0.5;

  CarePet(rt::CreateKey key, std::shared_ptr<rt::Clip> view, const PetTable& table);
  ~CarePet() override;

  void update(double dt) override;
  void showParticles(double x, double y) override;
  void showParticles2(double x, double y) override;
  void showFinalParticles() override;

  bool isCured() const { return cured_; }

 protected:
  void init() override;
  void onQuestComplete() override;
  // Pet listeners that must run before the quest bookkeeping subscribe here.
  virtual void beforeRegistration() {}
  // And those that must run after it here.
  virtual void afterRegistration() {}
  // Checks the quests a moment after each plaster report, so the last plaster cures the pet
  // without another tool being put away.
  void recheckAfterPlasters();

  const PetParts& parts() const { return parts_; }
  template <class T>
  std::shared_ptr<T> component(const std::string& name) const {
    return parts_.component<T>(name);
  }

 private:
  std::shared_ptr<GenericComponent> build(const PetTable::Component& row) const;
  void registerQuest(const std::string& quest, const std::string& tool,
                     std::shared_ptr<rt::DisplayObject> point);
  void doQuestCheck(const std::string& quest);

  const PetTable& table_;
  PetParts parts_;
  std::shared_ptr<TutorialComponent> tutorial_;
  std::shared_ptr<HelperComponent> helper_;
  std::shared_ptr<ParticleComponent> sickParticles_, healthyParticles_;
  std::vector<std::shared_ptr<rt::Emitter>> finalBursts_;
  bool cured_ = false;
};
