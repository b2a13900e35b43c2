/*
 * Makes clips from one shared blueprint and hands them out with input off. setBlueprint has to
 * come first, as both lookups go through blueprint(), which throws while none is set. Art meant to
 * be pressed needs enableInput after getAsset.
 */
#include "mobile/utils/AssetFactory.h"

#include <stdexcept>

#include "runtime/device/Resets.h"

void AssetFactory::setBlueprint(std::shared_ptr<Blueprint_SD> instance) {
  // Being static, the hook is registered once, at the first call, however often the blueprint is
  // replaced. After a reset, lookups throw until setBlueprint runs again.
  static const rt::OnReset onReset([] { blueprint_.reset(); });
  blueprint_ = std::move(instance);
}

// Standard resolution is all there is, so the switch leaves keys and HDFACTOR as they are.
void AssetFactory::setGraphicsToSD() {}

const Blueprint_SD& AssetFactory::blueprint() {
  if (!blueprint_) throw std::logic_error("AssetFactory: art asked for before setBlueprint");
  return *blueprint_;
}

std::shared_ptr<rt::Clip> AssetFactory::getAsset(const std::string& id, int x, int y) {
  auto clip = blueprint().getAsset(id);
  if (!clip) throw std::out_of_range("Asset " + id + " not defined in dictionary");
  clip->setPosition(x, y);
  disableInput(*clip);
  return clip;
}

std::shared_ptr<const rt::ArtClass> AssetFactory::getClass(const std::string& id) {
  return blueprint().getClass(id);
}

void AssetFactory::disableInput(rt::DisplayObject& object) {
  object.setMouseEnabled(false);
  // An object that is no container has no children to visit and ends the recursion.
  if (auto* container = dynamic_cast<rt::Container*>(&object)) {
    container->setMouseChildren(false);
    for (const auto& child : container->children())
      disableInput(*child);
  }
}

void AssetFactory::enableInput(rt::DisplayObject& object) {
  object.setMouseEnabled(true);
  if (auto* container = dynamic_cast<rt::Container*>(&object)) {
    container->setMouseChildren(true);
    for (const auto& child : container->children())
      enableInput(*child);
  }
}
