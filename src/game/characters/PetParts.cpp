#include "characters/PetParts.h"

#include <utility>

PetParts::PetParts(std::shared_ptr<rt::Clip> view)
    : view_(std::move(view)),
      artName_(view_->artKey().empty() ? view_->name() : view_->artKey()),
      sick_(clip("sick")),
      healthy_(clip("healthy")) {}

void PetParts::missing(std::string_view path) const {
  throw std::runtime_error("pet art \"" + artName_ + "\" has no child \"" + std::string(path) +
                           "\"");
}

std::shared_ptr<rt::DisplayObject> PetParts::child(std::string_view path) const {
  std::shared_ptr<rt::DisplayObject> at = view_;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto end = std::min(path.find('/', start), path.size());
    const auto container = std::dynamic_pointer_cast<rt::Container>(at);
    at = container ? container->getChildByName(path.substr(start, end - start)) : nullptr;
    if (!at) missing(path.substr(0, end));
    start = end + 1;
  }
  return at;
}

std::shared_ptr<rt::Clip> PetParts::clip(std::string_view path) const {
  auto found = std::dynamic_pointer_cast<rt::Clip>(child(path));
  if (!found) missing(path);
  return found;
}

void PetParts::require(std::string_view path, std::initializer_list<const char*> names) const {
  const std::string prefix = path.empty() ? "" : std::string(path) + "/";
  for (const char* name : names)
    child(prefix + name);
}

void PetParts::keep(const std::string& name, std::shared_ptr<GenericComponent> component) {
  built_[name] = std::move(component);
}
