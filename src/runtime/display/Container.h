#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// A display object with children, drawn back to front. Promises:
// - adding puts a child on top; re-adding moves it to the top; adding a child that has another
//   parent moves it here;
// - removing a child that is not here does nothing;
// - objects that join or leave the stage, and every descendant of theirs, hear
//   addedToStage or removedFromStage (a child moved between two parents on the stage hears
//   neither);
// - adding an object inside itself (itself or one of its ancestors) throws.
class Container : public DisplayObject {
 public:
  Container() = default;
  ~Container() override;

  std::shared_ptr<DisplayObject> clone() const override;
  const char* className() const override { return "Container"; }

  void addChild(const std::shared_ptr<DisplayObject>& child);
  // index is clamped to [0, numChildren].
  void addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
  void removeChild(const DisplayObject* child);
  void removeChild(const std::shared_ptr<DisplayObject>& child) { removeChild(child.get()); }
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
  template <class T>
  std::shared_ptr<T> getChild(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  // −1 when not a child.
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const DisplayObject* child, int index);
  // True for itself and every descendant.
  bool contains(const DisplayObject* object) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  // Whether the children take pointer events.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  Rect boundsUnder(const Matrix& toSpace) const override;
  bool hitsShape(Point local) const override;

  // Children of one look (a non-zero number no other look has) draw alike in their own space,
  // their own transform, alpha and colour left out. A renderer may draw such a child from a
  // picture of its look made once at the nearest of a few sizes and angles and set at a whole
  // pixel, which puts its ink up to a pixel from where a plain draw would. Zero: drawn as usual.
  virtual std::uint64_t childLook(const DisplayObject& child) const {
    (void)child;
    return 0;
  }

 protected:
  void copyChildrenTo(Container& out) const;
  bool notifyStage(bool added) override;

 private:
  void detach(std::size_t index);

  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true;
};

}  // namespace rt
