/*
 * Gives display objects their change numbers, masks, copies, links to the stage, transforms,
 * bounds and hit tests. Visual setters stamp the object from one shared count, which a renderer
 * can compare with its last frame. Spatial queries start from localMatrix, which
 * concatenatedMatrix chains up the parent links; a point comes back into an object's space through
 * the inverse. The scroll rectangle is split between localMatrix, which shifts the content, and
 * boundsUnder, which undoes that shift to place the window, so the two must change together.
 */
#include "runtime/display/DisplayObject.h"

#include <atomic>
#include <cmath>

#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

// The first number handed out is 1, so 0 can stand for "nothing seen yet".
std::atomic<std::uint64_t> revisions{0};

}  // namespace

std::uint64_t displayRevision() {
  return revisions.load(std::memory_order_relaxed);
}

// Display objects live on one thread, so the count needs no read-modify-write (a tween moves
// thousands of objects a frame); it is atomic only so that a read from elsewhere is defined.
std::uint64_t nextDisplayRevision() {
  const std::uint64_t next = revisions.load(std::memory_order_relaxed) + 1;
  revisions.store(next, std::memory_order_relaxed);
  return next;
}

void DisplayObject::changed() {
  revision_ = nextDisplayRevision();
}

DisplayObject::~DisplayObject() {
  // The mask is shared and may outlive this object; without this its isMask() would stay true with
  // no user left.
  if (mask_) --mask_->maskUses_;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
  // Setting the present mask again leaves its count as it was (1, 2, 1) but still marks a change.
  if (m) ++m->maskUses_;
  if (mask_) --mask_->maskUses_;
  mask_ = std::move(m);
  changed();
}

bool DisplayObject::maskAdmits(Point stagePoint) const {
  if (!mask_) return true;
  Matrix toStage = mask_->concatenatedMatrix();
  // A mask without a parent is placed in this object's parent's space. When neither has a parent,
  // the mask's own matrix is already right.
  if (mask_->parent_ == nullptr && parent_ != nullptr)
    toStage = parent_->concatenatedMatrix() * mask_->localMatrix();
  // A mask scaled to nothing covers no point, so it admits none. Its inverse would send all points
  // to one spot, which might count as a hit.
  if (toStage.determinant() == 0) return false;
  return mask_->hitsShape(toStage.inverted().apply(stagePoint));
}

std::shared_ptr<DisplayObject> DisplayObject::clone() const {
  auto out = std::make_shared<DisplayObject>();
  copyPropertiesTo(*out);
  return out;
}

void DisplayObject::copyPropertiesTo(DisplayObject& out) const {
  out.x_ = x_;
  out.y_ = y_;
  out.scaleX_ = scaleX_;
  out.scaleY_ = scaleY_;
  out.rotation_ = rotation_;
  out.skewX_ = skewX_;
  out.alpha_ = alpha_;
  out.visible_ = visible_;
  out.mouseEnabled_ = mouseEnabled_;
  out.pointerThrough_ = pointerThrough_;
  out.fingertip_ = fingertip_;
  out.pressBox_ = pressBox_;
  out.name_ = name_;
  out.id_ = id_;
  out.artKey_ = artKey_;
  out.tint_ = tint_;
  out.colorMultiplier_ = colorMultiplier_;
  // The copy gets its own mask, so use counts stay separate. setMask also calls changed(), which
  // covers the plain field writes above.
  out.setMask(mask_ ? mask_->clone() : nullptr);
  out.scrollRect_ = scrollRect_;
}

PointerSignals& DisplayObject::pointer() {
  if (!pointer_) pointer_ = std::make_unique<PointerSignals>();
  return *pointer_;
}

namespace {

template <class Object>
Object& topOf(Object& object) {
  Object* o = &object;
  while (o->parent() != nullptr)
    o = o->parent();
  return *o;
}

}  // namespace

DisplayObject& DisplayObject::root() {
  return topOf(*this);
}

const DisplayObject& DisplayObject::root() const {
  return topOf(*this);
}

Stage* DisplayObject::stage() {
  return dynamic_cast<Stage*>(&root());
}

const Stage* DisplayObject::stage() const {
  return dynamic_cast<const Stage*>(&root());
}

void DisplayObject::removeFromParent() {
  if (parent_ != nullptr) parent_->removeChild(this);
}

bool DisplayObject::notifyStage(bool added) {
  // The flag starts false, so a removal notice before the first addition is dropped. It is set
  // before dispatching, so a listener that causes the same notice again does not repeat it.
  if (stageNoticeAdded_ == added) return false;
  stageNoticeAdded_ = added;
  if (added)
    addedToStage_.dispatch();
  else
    removedFromStage_.dispatch();
  return true;
}

Matrix DisplayObject::localMatrix() const {
  Matrix m = Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_, skewX_);
  // The shift applies before scale and rotation: with a scroll rectangle at (30, 10), the content
  // point (30, 10) lands on the object's x and y.
  if (scrollRect_) m = m * Matrix::translation(-scrollRect_->x, -scrollRect_->y);
  return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p != nullptr; p = p->parent_)
    m = p->localMatrix() * m;
  return m;
}

Matrix DisplayObject::transformTo(const DisplayObject* target) const {
  // Answering here keeps the identity exact, even for a collapsed object, whose matrix has no
  // inverse.
  if (target == this) return {};
  const Matrix toRoot = concatenatedMatrix();
  if (target == nullptr) return toRoot;
  // Goes up to the root, then down into the target, so both objects must share a root.
  return target->concatenatedMatrix().inverted() * toRoot;
}

Point DisplayObject::localToGlobal(Point p) const {
  return concatenatedMatrix().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
  return concatenatedMatrix().inverted().apply(p);
}

double DisplayObject::mouseX() const {
  const Stage* s = stage();
  // Off stage, the pointer counts as (0, 0) of the root's space.
  return globalToLocal(s != nullptr ? s->pointer() : Point{}).x;
}

double DisplayObject::mouseY() const {
  const Stage* s = stage();
  return globalToLocal(s != nullptr ? s->pointer() : Point{}).y;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  return boundsUnder(transformTo(targetSpace));
}

Rect DisplayObject::boundsUnder(const Matrix& toSpace) const {
  if (scrollRect_) {
    // Cancels the shift that localMatrix put in, so the window lands at (0, 0) of the shifted
    // space. setWidth and setHeight pass a matrix without the shift, which moves the result but
    // not its size.
    const Matrix m = toSpace * Matrix::translation(scrollRect_->x, scrollRect_->y);
    return m.apply(Rect::of(0, 0, scrollRect_->width, scrollRect_->height));
  }
  return toSpace.apply(contentBounds());
}

double DisplayObject::width() const {
  return boundsUnder(localMatrix()).width;
}
double DisplayObject::height() const {
  return boundsUnder(localMatrix()).height;
}

void DisplayObject::setWidth(double w) {
  const Matrix unscaled = Matrix::compose(0, 0, 1, scaleY_, rotation_, skewX_);
  const double natural = boundsUnder(unscaled).width;
  // With no extent to scale, the object keeps its scale and the division by zero is avoided.
  if (natural <= 0) return;
  // Without rotation or skew, content 50 wide set to 100 gets scale 2, or -2 if mirrored. As
  // natural is measured at scale 1, an object at scale 0 can be widened again.
  update(scaleX_, (scaleX_ < 0 ? -1 : 1) * w / natural);
}

void DisplayObject::setHeight(double h) {
  const Matrix unscaled = Matrix::compose(0, 0, scaleX_, 1, rotation_, skewX_);
  const double natural = boundsUnder(unscaled).height;
  if (natural <= 0) return;
  update(scaleY_, (scaleY_ < 0 ? -1 : 1) * h / natural);
}

bool DisplayObject::hitsShape(Point local) const {
  return hitsContent(local);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  const Point p{stageX, stageY};
  // This is the upright box around the object, so a rotated one also hits in the box's bare
  // corners.
  if (!shapeFlag) return getBounds(nullptr).contains(p);
  // A collapsed transform (scale 0) has no inverse: nothing of the object covers any point.
  const Matrix toStage = concatenatedMatrix();
  if (toStage.determinant() == 0) return false;
  return hitsShape(toStage.inverted().apply(p));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

}  // namespace rt
