/*
 * Gives an emitter the set of actions shared by several burst presets, which add their own counter
 * and initializers themselves.
 */
#include "components/particlefx/CartoonMotion.h"

#include <memory>

#include "runtime/particles/Age.h"
#include "runtime/particles/Motion.h"
#include "runtime/particles/ScaleByEnergy.h"

namespace CartoonMotion {

void add(rt::Emitter& emitter, double startScale, bool falls) {
  emitter.addAction(std::make_shared<rt::Age>(rt::Age::Ease::CubicIn));
  emitter.addAction(std::make_shared<rt::Move>());
  emitter.addAction(std::make_shared<rt::Spin>());
  emitter.addAction(std::make_shared<rt::RandomDrift>(70, 70));
  emitter.addAction(std::make_shared<rt::LinearDrag>(0.5));
  if (falls) emitter.addAction(std::make_shared<rt::Accelerate>(0, 200));
  // Age runs down the energy read here, so without it the particles would neither shrink nor end.
  emitter.addAction(std::make_shared<rt::ScaleByEnergy>(startScale, 0));
}

}  // namespace CartoonMotion
