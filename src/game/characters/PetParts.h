#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "components/GenericComponent.h"
#include "runtime/display/Clip.h"

// What a care pet is assembled from: its view clip with the looks "sick" and "healthy", and the
// components built so far under their names. Promises:
// - every child is found by its path from the view ("sick/head/dirt_0"); a path the art lacks
//   is an error naming the art and the path, thrown while the pet is built;
// - component answers the one built under the name, as the asked class, or throws naming it.
class PetParts {
 public:
  // Who errors say needs a missing child.
  static constexpr const char* CLASS_NAME = "CarePet";

  explicit PetParts(std::shared_ptr<rt::Clip> view);

  const std::shared_ptr<rt::Clip>& view() const { return view_; }
  const std::shared_ptr<rt::Clip>& sick() const { return sick_; }
  const std::shared_ptr<rt::Clip>& healthy() const { return healthy_; }
  // The art's name, as errors give it.
  const std::string& artName() const { return artName_; }

  std::shared_ptr<rt::DisplayObject> child(std::string_view path) const;
  std::shared_ptr<rt::Clip> clip(std::string_view path) const;
  // Checks that the clip at the path holds every named child, for the look components, which
  // find their children themselves.
  void require(std::string_view path, std::initializer_list<const char*> names) const;

  void keep(const std::string& name, std::shared_ptr<GenericComponent> component);
  template <class T>
  std::shared_ptr<T> component(const std::string& name) const {
    const auto found = built_.find(name);
    auto typed = found == built_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    if (!typed)
      throw std::logic_error("pet \"" + artName_ + "\" built no component \"" + name + "\"");
    return typed;
  }

 private:
  std::shared_ptr<rt::Clip> view_;
  std::string artName_;
  std::shared_ptr<rt::Clip> sick_, healthy_;
  std::map<std::string, std::shared_ptr<GenericComponent>> built_;
};
