#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "runtime/display/Geometry.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/signal/Signal.h"

namespace rt {

class Container;
class Stage;

// The newest number handed to a display object's change (see DisplayObject::revision).
std::uint64_t displayRevision();
std::uint64_t nextDisplayRevision();

// A colour tint: every channel becomes c·(1 − amount) + colour·amount.
struct Tint {
  std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
  double amount = 0;
  friend bool operator==(const Tint&, const Tint&) = default;
};

// Per-channel factors on straight colour, applied before the object's tint: a colour transform
// whose offset is the tint.
struct ColorMultiplier {
  double r = 1, g = 1, b = 1;
  friend bool operator==(const ColorMultiplier&, const ColorMultiplier&) = default;
};

// Pointer signals of one object. Created on first use, so plain shapes carry no listeners.
struct PointerSignals {
  Signal<PointerEvent&> mouseDown;
  Signal<PointerEvent&> mouseUp;
  Signal<PointerEvent&> mouseOut;
  Signal<PointerEvent&> click;
};

// The base of everything on the display list. Promises:
// - its transform is x, y, then rotation (degrees, clockwise), horizontal shear skewX (degrees)
//   and scale (negative mirrors);
// - width and height are its bounds in the parent's space, positive when mirrored; setting one
//   rescales the object to that size;
// - bounds and hit tests include hidden children and transparent content;
// - it belongs to at most one parent, which owns it; the parent link is cleared when it leaves.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  // A deep copy of properties and children, without listeners or parent.
  virtual std::shared_ptr<DisplayObject> clone() const;
  virtual const char* className() const { return "DisplayObject"; }

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v) { update(x_, v); }
  void setY(double v) { update(y_, v); }
  void setPosition(double x, double y) { update(x_, x), update(y_, y); }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v) { update(scaleX_, v); }
  void setScaleY(double v) { update(scaleY_, v); }
  void setScale(double v) { update(scaleX_, v), update(scaleY_, v); }
  double rotation() const { return rotation_; }
  void setRotation(double degrees) { update(rotation_, degrees); }
  double skewX() const { return skewX_; }
  void setSkewX(double degrees) { update(skewX_, degrees); }
  double alpha() const { return alpha_; }
  void setAlpha(double v) { update(alpha_, v); }
  bool visible() const { return visible_; }
  void setVisible(bool v) { update(visible_, v); }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  // A free text every object can carry (spot ids).
  const std::string& id() const { return id_; }
  void setId(std::string v) { id_ = std::move(v); }
  // The art key or art class this object was created from, when it was.
  const std::string& artKey() const { return artKey_; }
  void setArtKey(std::string k) { artKey_ = std::move(k); }

  const Tint& tint() const { return tint_; }
  void setTint(Tint t) { update(tint_, t); }
  void setTint(std::uint32_t color, double amount) { update(tint_, {color, amount}); }
  const ColorMultiplier& colorMultiplier() const { return colorMultiplier_; }
  void setColorMultiplier(double r, double g, double b) { update(colorMultiplier_, {r, g, b}); }

  // Any display object; its drawn content clips this one. A mask is not drawn itself, nor hit by
  // the pointer. It is placed by its own transform in its parent's space, or in this object's
  // parent's space when it has no parent.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> m);
  // Whether some object uses this one as its mask.
  bool isMask() const { return maskUses_ > 0; }
  // Whether a stage point lies in the mask's drawn shape; true when there is no mask.
  bool maskAdmits(Point stagePoint) const;
  // Shows only this rectangle of the object's own space, moved to (0, 0).
  const std::optional<Rect>& scrollRect() const { return scrollRect_; }
  void setScrollRect(std::optional<Rect> r) {
    scrollRect_ = r;
    changed();
  }

  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  // Input flags: whether this object takes pointer events itself.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  // Whether presses go through this object and all inside it to what lies below, as if it were
  // not there; with input merely off, a press on its content goes to the nearest ancestor that
  // takes presses (its layer, say).
  bool pointerThrough() const { return pointerThrough_; }
  void setPointerThrough(bool v) { pointerThrough_ = v; }
  PointerSignals& pointer();
  bool hasPointerSignals() const { return pointer_ != nullptr; }
  // Where else presses land on this object, as if drawn there, though nothing is drawn and its
  // bounds do not grow (findPointerTarget): a rectangle of its own space, which counts while it
  // shows any content.
  const std::optional<Rect>& pressBox() const { return pressBox_; }
  void setPressBox(std::optional<Rect> box) { pressBox_ = box; }
  // Whether its presses reach at least a fingertip of the screen on each side (the stage's
  // fingertipPixels), centred on its press box or else its bounds, where they are smaller.
  bool fingertip() const { return fingertip_; }
  void setFingertip(bool on) { fingertip_ = on; }

  Signal<>& addedToStage() { return addedToStage_; }
  Signal<>& removedFromStage() { return removedFromStage_; }

  // Every change that can alter what the object draws (its transform, alpha, visibility, tint,
  // mask, scroll rectangle, content, or its place among its siblings) gives it a fresh number
  // from one count shared by all objects: a renderer that kept a frame can tell whether anything
  // changed since (displayRevision) and which objects did. A new object has a fresh number too.
  std::uint64_t revision() const { return revision_; }

  // A const object hands out its ancestors const only.
  Container* parent() { return parent_; }
  const Container* parent() const { return parent_; }
  // The top of this object's ancestor chain (itself when it has no parent).
  DisplayObject& root();
  const DisplayObject& root() const;
  // The stage when the ancestor chain reaches one.
  Stage* stage();
  const Stage* stage() const;
  bool isOnStage() const { return stage() != nullptr; }
  void removeFromParent();

  // From this object's space to its parent's.
  Matrix localMatrix() const;
  // From this object's space to its root's (the stage's when on stage).
  Matrix concatenatedMatrix() const;
  // From this object's space to the target's; a null target means the root's space.
  Matrix transformTo(const DisplayObject* target) const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // The pointer in this object's space, readable at any time.
  double mouseX() const;
  double mouseY() const;

  // Bounds of the object (content and every child, hidden ones included) in the target's space.
  Rect getBounds(const DisplayObject* targetSpace) const;
  // Bounds in the space given by a matrix from this object's space.
  virtual Rect boundsUnder(const Matrix& toSpace) const;
  // Own drawn content in this object's space (children excluded).
  virtual Rect contentBounds() const { return {}; }

  // A point in this object's space against its own drawn content (children excluded).
  virtual bool hitsContent(Point local) const {
    (void)local;
    return false;
  }
  // A point in this object's space against its drawn content and its children's, hidden included.
  virtual bool hitsShape(Point local) const;
  // Stage pixels: against the drawn shape (shapeFlag) or the bounding box.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag) const;
  // Bounding boxes overlap, in stage pixels.
  bool hitTestObject(const DisplayObject& other) const;

 protected:
  void changed();
  template <class T>
  void update(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return;
    field = value;
    changed();
  }
  // Copies this object's own properties into a fresh copy.
  void copyPropertiesTo(DisplayObject& out) const;
  // Tells this object (and, for containers, its descendants) that it joined or left the stage;
  // an object hears each notice only after the opposite one, so removed always follows added.
  // Returns false when it had heard this notice already.
  virtual bool notifyStage(bool added);

 private:
  friend class Container;

  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool pointerThrough_ = false;
  bool fingertip_ = false;
  std::optional<Rect> pressBox_;
  std::string name_, id_, artKey_;
  Tint tint_;
  ColorMultiplier colorMultiplier_;
  std::shared_ptr<DisplayObject> mask_;
  int maskUses_ = 0;  // how many objects use this one as their mask
  std::optional<Rect> scrollRect_;
  Container* parent_ = nullptr;    // non-owning; kept by the parent, cleared when it lets go
  bool stageNoticeAdded_ = false;  // the last stage notice it heard was addedToStage
  std::unique_ptr<PointerSignals> pointer_;
  std::uint64_t revision_ = nextDisplayRevision();
  Signal<> addedToStage_;
  Signal<> removedFromStage_;
};

// Creates a display object held by a shared pointer.
template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
  return std::make_shared<T>(std::forward<A>(args)...);
}

}  // namespace rt
