/*
 * Keeps the scene tree: groups own their children, and children point back to their parent without
 * owning it. Local transforms are multiplied up the parent chain to place a node on screen; hit
 * tests go the other way, taking a screen point back into the node's box. Moving a node tells its
 * attached body, and inserting or removing keeps the child list and the parent pointer in step.
 */
#include "engine/display/display_object.h"

#include <algorithm>
#include <cmath>

namespace engine {

const char* nodeTypeName(NodeType t) {
  switch (t) {
    case NodeType::Group: return "group";
    case NodeType::Image: return "image";
    case NodeType::Sprite: return "sprite";
    case NodeType::Rect: return "rect";
    case NodeType::Circle: return "circle";
    case NodeType::Text: return "text";
  }
  return "?";
}

void DisplayObject::notifyBody() {
  if (body_) body_->objectMoved(x_, y_, rotation_);
}

void DisplayObject::setX(double v) { x_ = v; notifyBody(); }
void DisplayObject::setY(double v) { y_ = v; notifyBody(); }
void DisplayObject::setPosition(double x, double y) { x_ = x; y_ = y; notifyBody(); }
void DisplayObject::setRotation(double degrees) { rotation_ = degrees; notifyBody(); }

void DisplayObject::setReferencePoint(ReferencePoint ref) {
  // Keep the object where it is on screen: move (x, y) to the new reference point.
  const double w = width(), h = height();
  // The offset is scaled, then rotated, into the parent's coordinates. With w = 100, xScale 2, no
  // rotation and rx going from 0.5 to 0, dx is -100: x moves from 200 to 100 and the centre stays
  // at 200.
  const double dx = (ref.rx - ref_.rx) * w * xScale_, dy = (ref.ry - ref_.ry) * h * yScale_;
  const Affine r = Affine::rotate(rotation_);
  double ox, oy;
  r.apply(dx, dy, ox, oy);
  x_ += ox;
  y_ += oy;
  ref_ = ref;
  notifyBody();
}

void DisplayObject::removeSelf() {
  if (parent_) parent_->remove(this);
  removed_ = true;
  touch_.clear();
  tap_.clear();
}

void DisplayObject::toFront() {
  if (parent_) parent_->moveToFront(this);
}
void DisplayObject::toBack() {
  if (parent_) parent_->moveToBack(this);
}

bool DisplayObject::dispatchTouch(const TouchEvent& e) {
  auto listeners = touch_;  // a listener may remove the object
  bool handled = false;
  // The call comes before the ||, so every listener runs even after one has handled the event.
  for (auto& fn : listeners) handled = fn(e) || handled;
  return handled;
}

bool DisplayObject::dispatchTap(const TapEvent& e) {
  auto listeners = tap_;
  bool handled = false;
  for (auto& fn : listeners) handled = fn(e) || handled;
  return handled;
}

bool DisplayObject::inReach() const {
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (o->removed_ || !o->visible_ || o->alpha_ <= 0 || !o->touchEnabled_) return false;
  }
  return true;
}

bool DisplayObject::takesTouches() const { return (!touch_.empty() || !tap_.empty()) && inReach(); }

namespace {
std::uint64_t transformCount = 0;
}  // namespace

std::uint64_t DisplayObject::transformsComputed() { return transformCount; }

Affine DisplayObject::localTransform() const {
  ++transformCount;
  // Sine and cosine are recomputed only when the rotation differs from the one they were computed
  // for.
  if (rotation_ != trigFor_) {
    const double r = rotation_ * M_PI / 180.0;
    cos_ = std::cos(r);
    sin_ = std::sin(r);
    trigFor_ = rotation_;
  }
  // translate(x, y) * rotate * scale * translate(shift), multiplied out. The box runs from
  // (-w/2, -h/2) to (w/2, h/2) around its centre; the reference point is the origin that
  // x, y, rotation and scale refer to. A group's origin is its own (x, y).
  double shiftX = 0, shiftY = 0;
  if (type_ != NodeType::Group) {
    const double w = width(), h = height();
    // For w = 100 and rx = 0 the shift is 50: the box's centre lies half a width right of the
    // reference point.
    shiftX = 0.5 * w - ref_.rx * w;
    shiftY = 0.5 * h - ref_.ry * h;
  }
  Affine m;
  m.a = cos_ * xScale_;
  m.b = sin_ * xScale_;
  m.c = -sin_ * yScale_;
  m.d = cos_ * yScale_;
  m.tx = m.a * shiftX + m.c * shiftY + x_;
  m.ty = m.b * shiftX + m.d * shiftY + y_;
  return m;
}

Affine DisplayObject::screenTransform() const {
  Affine m = localTransform();
  // Each parent goes on the left, because the product applies its right side first: the node's own
  // transform, then outward to the root.
  for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

double DisplayObject::effectiveAlpha() const {
  double a = 1;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    // A hidden ancestor hides the whole branch; otherwise alphas multiply, so 0.5 inside 0.5 gives
    // 0.25.
    if (!o->visible_) return 0;
    a *= o->alpha_;
  }
  return a;
}

void DisplayObject::localBounds(double& l, double& t, double& r, double& b) const {
  l = -0.5 * width();
  t = -0.5 * height();
  r = 0.5 * width();
  b = 0.5 * height();
}

bool DisplayObject::containsLocalPoint(double lx, double ly) const {
  if (type_ == NodeType::Group) return false;
  double l, t, r, b;
  localBounds(l, t, r, b);
  return lx >= l && lx <= r && ly >= t && ly <= b;
}

bool DisplayObject::coversScreenPoint(const Affine& toScreen, double sx, double sy) const {
  double lx, ly;
  toScreen.inverse().apply(sx, sy, lx, ly);
  return containsLocalPoint(lx, ly);
}

namespace {
// Goes down the tree, extending the transform at each level, and stops at the first visible leaf
// that covers the point.
bool hitsBelow(const DisplayObject& o, const Affine& toScreen, double sx, double sy) {
  if (o.type() != NodeType::Group) return o.coversScreenPoint(toScreen, sx, sy);
  for (const auto& c : static_cast<const Group&>(o).children())
    if (c->visible() && hitsBelow(*c, toScreen * c->localTransform(), sx, sy)) return true;
  return false;
}
}  // namespace

bool DisplayObject::hitsScreenPoint(double sx, double sy) const { return hitsBelow(*this, screenTransform(), sx, sy); }

// ---- Group ----

Group::~Group() {
  // Children may outlive the group through other owners, so their back pointers must not dangle.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(ObjectPtr child) { insert(children_.size(), std::move(child)); }

void Group::insert(std::size_t index, ObjectPtr child) {
  if (!child || child.get() == this) return;
  ObjectPtr keep = child;  // removing from the old parent must not free it
  if (child->parent_) child->parent_->remove(child.get());
  child->parent_ = this;
  child->removed_ = false;
  // Clamped after the detach, which shortens this very list when the child was already in this
  // group.
  if (index > children_.size()) index = children_.size();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

void Group::remove(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](const ObjectPtr& p) { return p.get() == child; });
  if (it == children_.end()) return;
  // Keeps the child alive past the erase so that its parent pointer can still be cleared.
  ObjectPtr keep = *it;
  children_.erase(it);
  keep->parent_ = nullptr;
}

int Group::indexOf(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void Group::moveToFront(DisplayObject* child) {
  // The last child is the front one; an object that is not a child changes nothing.
  const int i = indexOf(child);
  if (i < 0) return;
  ObjectPtr keep = children_[static_cast<std::size_t>(i)];
  children_.erase(children_.begin() + i);
  children_.push_back(std::move(keep));
}

void Group::moveToBack(DisplayObject* child) {
  const int i = indexOf(child);
  if (i < 0) return;
  ObjectPtr keep = children_[static_cast<std::size_t>(i)];
  children_.erase(children_.begin() + i);
  children_.insert(children_.begin(), std::move(keep));
}

static void markRemoved(DisplayObject& o) {
  o.clearListeners();
  if (o.type() == NodeType::Group) {
    for (auto& c : static_cast<Group&>(o).children()) markRemoved(*c);
  }
}

void Group::clear() {
  // Moving the list out empties the group before its children are marked and released.
  auto old = std::move(children_);
  children_.clear();
  for (auto& c : old) {
    c->parent_ = nullptr;
    c->removed_ = true;
    markRemoved(*c);
  }
}

void Group::localBounds(double& l, double& t, double& r, double& b) const {
  bool any = false;
  l = t = r = b = 0;
  for (const auto& c : children_) {
    double cl, ct, cr, cb;
    c->localBounds(cl, ct, cr, cb);
    const Affine m = c->localTransform();
    // All four corners are transformed, because rotation can make any of them the extreme: a 100
    // by 20 box turned by 90 degrees spans 20 by 100.
    const double xs[4] = {cl, cr, cr, cl}, ys[4] = {ct, ct, cb, cb};
    for (int i = 0; i < 4; ++i) {
      double px, py;
      m.apply(xs[i], ys[i], px, py);
      // The first corner replaces the initial zeros; otherwise the bounds would always include the
      // origin. Without children they stay 0, and so do width and height.
      if (!any) {
        l = r = px;
        t = b = py;
        any = true;
      }
      l = std::min(l, px);
      r = std::max(r, px);
      t = std::min(t, py);
      b = std::max(b, py);
    }
  }
}

double Group::width() const {
  double l, t, r, b;
  localBounds(l, t, r, b);
  return r - l;
}

double Group::height() const {
  double l, t, r, b;
  localBounds(l, t, r, b);
  return b - t;
}

}  // namespace engine
