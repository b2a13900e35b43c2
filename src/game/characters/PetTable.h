#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "characters/PetParts.h"
#include "components/GenericCharacterComponent.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// A care pet as data: what its art is, which components it is built from, where its hint
// circles sit and which quests it has, with the tool that stands for each. CarePet assembles a
// pet from its table; the pet classes add only what is particular to them.
struct PetTable {
  using Make = std::function<std::shared_ptr<GenericComponent>(const PetParts&)>;
  using SpotSignal = std::function<rt::Signal<const std::string&>*(GenericComponent&)>;
  using PointOf = std::function<std::shared_ptr<rt::DisplayObject>(const PetParts&)>;

  struct Component {
    // The component key when registered, else the pet's own name for it.
    std::string name;
    bool registered;
    Make make;
    // Its star bursts show on the sick look.
    bool bursts = false;
    // Its per-spot reports complete the hint circles with the spot's id.
    SpotSignal spots = nullptr;
  };
  struct Id {
    std::string child;
    std::string id;
  };
  struct Circle {
    std::string child;
    std::string id;
    std::string quest;
  };
  struct Quest {
    std::string quest;
    std::string tool;
    // Where the hint hand points for the quest; none for most.
    PointOf point = nullptr;
  };

  std::string viewKey;
  std::string sound;
  // Sick-look children hidden at assembly, the hint circles besides.
  std::vector<std::string> hidden;
  std::vector<Component> components;
  // Sick-look children given a spot id.
  std::vector<Id> ids;
  std::vector<Circle> circles;
  std::vector<Quest> quests;
};

namespace pet {

// A component of class C built on the clip at the path, once the clip holds the named children
// that C finds by itself.
template <class C>
PetTable::Make on(std::string path, std::initializer_list<const char*> needs = {}) {
  return [path, names = std::vector<const char*>(needs)](const PetParts& parts) {
    for (const char* name : names)
      parts.require(path, {name});
    return rt::create<C>(parts.clip(path));
  };
}

// The per-spot signal of a component of class C.
template <class C>
PetTable::SpotSignal spots(rt::Signal<const std::string&> C::*signal) {
  return [signal](GenericComponent& component) { return &(dynamic_cast<C&>(component).*signal); };
}

// The hint target that the component built under the name gives by the getter.
template <class C>
PetTable::PointOf pointOf(std::string name,
                          const std::shared_ptr<rt::DisplayObject>& (C::*getter)() const) {
  return [name, getter](const PetParts& parts) { return (*parts.component<C>(name).*getter)(); };
}

// New pictures of art keys, in order.
template <class T = rt::DisplayObject>
std::vector<std::shared_ptr<T>> newArt(std::initializer_list<const char*> keys) {
  std::vector<std::shared_ptr<T>> art;
  for (const char* key : keys)
    art.push_back(AssetFactory::getAsset(key));
  return art;
}

}  // namespace pet
