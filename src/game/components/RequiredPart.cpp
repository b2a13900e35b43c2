/*
 * Looks up a child by name and throws when there is none, so callers need no null check.
 */
#include "components/RequiredPart.h"

#include <stdexcept>

std::shared_ptr<rt::DisplayObject> requiredPart(const rt::Container& look,
                                                const std::string& name) {
  auto found = look.getChildByName(name);
  if (found) return found;
  const std::string art = look.artKey().empty() ? look.name() : look.artKey();
  throw std::runtime_error("pet art \"" + art + "\" has no child \"" + name + "\"");
}
