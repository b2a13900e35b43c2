#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/charactercomps/ConditionComponent.h"

// Thistles pulled out with the pliers: the given list, or the clip's "thistles_0",
// "thistles_1", … Promises:
// - pullThistles makes current the first thistle left, in list order, whose place lies in the
//   pliers' hotspot shape, and answers whether there is one;
// - getThistleType is the current thistle's type after setTypes, thistleType otherwise;
// - removeThistle takes the current thistle off the pet; the last one reports
//   "quest.quest_thistles" while thistlesRemoved is still false, then sets it; with no current
//   thistle it does nothing;
// - setTypes gives the first three thistles their own types.
class ThistlesComponent : public ConditionComponent {
 public:
  using Thistles = std::vector<std::shared_ptr<rt::DisplayObject>>;

  ThistlesComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                    std::optional<Thistles> thistles = std::nullopt);

  bool pullThistles(const rt::DisplayObject& hotspot);
  std::string getThistleType() const;
  void removeThistle();
  bool thistlesRemoved() const { return complete_; }
  bool getComplete() const { return complete_; }
  void setTypes(const std::string& a, const std::string& b, const std::string& c);

  // Set by the pet.
  std::string thistleType;
  // Set by the care stage only, once it has given its last-thistle burst.
  bool particlesDisabled = false;

 protected:
  void init() override;

 private:
  struct Thistle {
    std::shared_ptr<rt::DisplayObject> clip;
    std::string type;
  };

  std::optional<Thistles> given_;
  std::vector<Thistle> left_;
  int current_ = -1;
  bool customTypes_ = false;
  bool complete_ = false;
};
