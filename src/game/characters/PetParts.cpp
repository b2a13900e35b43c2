/*
 * Finds the named children of a pet's view and keeps the components built so far, so that later
 * makers can ask for earlier ones.
 */
#include "characters/PetParts.h"
#include "mobile/utils/RequireChild.h"

#include <utility>

// Members are initialised in the order of their declaration, and clip() reads view_, so view_ must
// stay declared before the two looks. A view without an art key is known by its display name.
PetParts::PetParts(std::shared_ptr<rt::Clip> view)
    : view_(std::move(view)),
      artName_(view_->artKey().empty() ? view_->name() : view_->artKey()),
      sick_(clip("sick")),
      healthy_(clip("healthy")) {}

std::shared_ptr<rt::DisplayObject> PetParts::child(std::string_view path) const {
  return requireChild(*view_, path, CLASS_NAME);
}

std::shared_ptr<rt::Clip> PetParts::clip(std::string_view path) const {
  return requireChild<rt::Clip>(*view_, path, CLASS_NAME);
}

void PetParts::require(std::string_view path, std::initializer_list<const char*> names) const {
  // An empty path means the view itself: "sick" and "head" give "sick/head", while "" and "head"
  // give just "head", without a leading slash.
  const std::string prefix = path.empty() ? "" : std::string(path) + "/";
  for (const char* name : names)
    child(prefix + name);
}

void PetParts::keep(const std::string& name, std::shared_ptr<GenericComponent> component) {
  // A second component under the same name replaces the first for later look-ups.
  built_[name] = std::move(component);
}
