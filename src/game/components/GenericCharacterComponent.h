#pragma once

#include <memory>
#include <string>
#include <utility>

#include "components/GenericComponent.h"
#include "runtime/display/Clip.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// A component that works on one clip of a pet and reports the pet's conditions by quest key.
// Promises:
// - made through rt::create<T>(args…), which runs init() once, after every constructor argument of
//   the subclass is stored and the object is held, so init may find child clips, read its own
//   arguments and schedule calls on itself;
// - the clip is shared with the pet, which is the one that shows it;
// - reports may repeat: a component may report the same quest on every step once it holds, and
//   report a failure for a quest it reported done; the pet's bookkeeping takes both.
class GenericCharacterComponent : public GenericComponent, public rt::TwoStep {
 public:
  GenericCharacterComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip);

  // A condition cured; the payload is the quest key.
  rt::Signal<const std::string&> questCompleted;
  // A condition back again; the payload is the quest key.
  rt::Signal<const std::string&> questFailed;

 protected:
  void init() override {}

  std::shared_ptr<rt::Clip> character;
};
