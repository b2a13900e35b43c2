/*
 * Keeps an ordered list of shared children, and in each child a raw pointer back to its parent.
 * Adding and removing bring the list and the pointer into agreement before any stage notice goes
 * out, so listeners see the finished tree. The remove methods all end in detach, while bounds and
 * hit tests walk down the children, converting between each child's space and this one's.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

Container::~Container() {
  // Children may outlive this container through other shared pointers, so their raw parent pointer
  // must not be left dangling.
  for (auto& child : children_)
    child->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> Container::clone() const {
  auto out = std::make_shared<Container>();
  copyPropertiesTo(*out);
  copyChildrenTo(*out);
  return out;
}

void Container::copyChildrenTo(Container& out) const {
  out.mouseChildren_ = mouseChildren_;
  for (const auto& child : children_)
    out.addChild(child->clone());
}

void Container::addChild(const std::shared_ptr<DisplayObject>& child) {
  addChildAt(child, numChildren());
}

void Container::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
  if (!child) return;
  // The check climbs from this container through its parents looking for the child. A cycle would
  // make such climbs, and the recursive walks downward, endless.
  if (const auto* asContainer = dynamic_cast<const Container*>(child.get());
      asContainer != nullptr && asContainer->contains(this))
    throw std::invalid_argument("a display object cannot be added inside itself");
  // Read before the child is unhooked, to be compared with its new place at the end.
  const bool wasOnStage = child->isOnStage();
  if (child->parent_ == this) {
    const auto from = static_cast<std::size_t>(getChildIndex(child.get()));
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    // Clamped after the erase, so the index counts positions without the child: in [A, B, C],
    // adding A at 2 gives [B, C, A]. addChild passes 3 here, which clamps to 2 and gives the same
    // order.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, numChildren()));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), child);
    child->changed();
    return;
  }
  if (child->parent_ != nullptr) {
    Container* old = child->parent_;
    const auto from = static_cast<std::size_t>(old->getChildIndex(child.get()));
    old->children_.erase(old->children_.begin() + static_cast<std::ptrdiff_t>(from));
    child->parent_ = nullptr;
  }
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, numChildren()));
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), child);
  child->parent_ = this;
  child->changed();
  const bool nowOnStage = isOnStage();
  // Equal flags mean the child moved within the stage or stayed off it, so neither notice is sent.
  if (wasOnStage && !nowOnStage) child->notifyStage(false);
  if (!wasOnStage && nowOnStage) child->notifyStage(true);
}

void Container::detach(std::size_t index) {
  // Held until the notices are out, so listeners may still look at it.
  const std::shared_ptr<DisplayObject> child = children_[index];
  const bool wasOnStage = isOnStage();
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->parent_ = nullptr;
  child->changed();
  if (wasOnStage) child->notifyStage(false);
}

void Container::removeChild(const DisplayObject* child) {
  const int index = getChildIndex(child);
  if (index >= 0) detach(static_cast<std::size_t>(index));
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  auto child = children_[static_cast<std::size_t>(index)];
  detach(static_cast<std::size_t>(index));
  return child;
}

void Container::removeChildren() {
  // The size is read afresh on each pass, because listeners told by detach may change the list
  // themselves.
  while (!children_.empty())
    detach(children_.size() - 1);
}

std::shared_ptr<DisplayObject> Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<DisplayObject> Container::getChildByName(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name() == name) return child;
  return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void Container::setChildIndex(const DisplayObject* child, int index) {
  const int from = getChildIndex(child);
  if (from < 0) return;
  auto held = children_[static_cast<std::size_t>(from)];
  children_.erase(children_.begin() + from);
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, numChildren()));
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), held);
  held->changed();
}

bool Container::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o != nullptr; o = o->parent())
    if (o == this) return true;
  return false;
}

Rect Container::boundsUnder(const Matrix& toSpace) const {
  // With a scroll rect set, the children are not united in; the base class alone gives the bounds.
  if (scrollRect()) return DisplayObject::boundsUnder(toSpace);
  Rect r = toSpace.apply(contentBounds());
  for (const auto& child : children_)
    r = r.united(child->boundsUnder(toSpace * child->localMatrix()));
  return r;
}

bool Container::hitsShape(Point local) const {
  if (const auto& sr = scrollRect();
      sr && !Rect::of(sr->x, sr->y, sr->width, sr->height).contains(local))
    return false;
  if (hitsContent(local)) return true;
  for (const auto& child : children_) {
    const Matrix m = child->localMatrix();
    // A matrix with determinant 0, such as a child scaled to zero width, has no inverse, so that
    // child cannot be hit.
    if (m.determinant() != 0 && child->hitsShape(m.inverted().apply(local))) return true;
  }
  return false;
}

bool Container::notifyStage(bool added) {
  if (!DisplayObject::notifyStage(added)) return false;
  // Listeners may rearrange the children; tell the ones present when the notice began.
  const auto snapshot = children_;
  // The parent check skips children that an earlier listener moved away; the snapshot's shared
  // pointers keep them alive meanwhile.
  for (const auto& child : snapshot)
    if (child->parent_ == this) child->notifyStage(added);
  return true;
}

}  // namespace rt
