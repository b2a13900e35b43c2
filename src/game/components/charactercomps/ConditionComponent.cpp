/*
 * Finds parts of the look and places star bursts for the condition components. part and
 * containerPart insist on the child they are asked for, while numbered accepts that there may be
 * none and returns an empty list.
 */
#include "components/charactercomps/ConditionComponent.h"

#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

std::shared_ptr<rt::DisplayObject> ConditionComponent::part(const std::string& name) const {
  return requireChild(*character, name, classNameOf(typeid(*this)));
}

std::shared_ptr<rt::Container> ConditionComponent::containerPart(const std::string& name) const {
  return requireChild<rt::Container>(*character, name, classNameOf(typeid(*this)));
}

std::shared_ptr<rt::DisplayObject> ConditionComponent::hintTarget(const std::string& name) const {
  auto target = part(name);
  target->setVisible(false);
  return target;
}

std::vector<std::shared_ptr<rt::DisplayObject>> ConditionComponent::numbered(
    const std::string& prefix) const {
  std::vector<std::shared_ptr<rt::DisplayObject>> found;
  // The list's size is the next number to look for, so with 0, 1 and 3 in the look only 0 and 1
  // are found.
  while (auto next = character->getChildByName(prefix + std::to_string(found.size())))
    found.push_back(std::move(next));
  return found;
}

rt::Point ConditionComponent::middleOf(const rt::DisplayObject& part) const {
  const rt::Rect b = part.getBounds(character.get());
  return {b.x + b.width / 2, b.y + b.height / 2};
}

void ConditionComponent::burstOn(const rt::DisplayObject& part, double seconds) {
  // The place is taken now, even for a delayed burst, so a part that moves meanwhile does not
  // carry its burst along.
  const rt::Point at = middleOf(part);
  if (seconds > 0)
    burstLater(seconds, at.x, at.y);
  else
    burst(at.x, at.y);
}

void ConditionComponent::burstLater(double seconds, double x, double y) {
  rt::anim::delayedCall(seconds, {rt::self(this), &ConditionComponent::burst, x, y});
}
