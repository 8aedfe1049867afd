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
  for (auto& fn : listeners) handled = fn(e) || handled;
  return handled;
}

bool DisplayObject::dispatchTap(const TapEvent& e) {
  auto listeners = tap_;
  bool handled = false;
  for (auto& fn : listeners) handled = fn(e) || handled;
  return handled;
}

bool DisplayObject::takesTouches() const {
  if (touch_.empty() && tap_.empty()) return false;
  if (removed_ || !visible_ || alpha_ <= 0) return false;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->visible_ || !o->touchEnabled_ || o->removed_) return false;
  }
  return true;
}

Affine DisplayObject::localTransform() const {
  const double ox = ref_.rx * width(), oy = ref_.ry * height();
  // The box runs from (-w/2, -h/2) to (w/2, h/2) around its centre; the reference point
  // is the origin that x, y, rotation and scale refer to.
  double shiftX = 0.5 * width() - ox, shiftY = 0.5 * height() - oy;
  if (type_ == NodeType::Group) shiftX = shiftY = 0;
  return Affine::translate(x_, y_) * Affine::rotate(rotation_) * Affine::scale(xScale_, yScale_) *
         Affine::translate(shiftX, shiftY);
}

Affine DisplayObject::screenTransform() const {
  Affine m = localTransform();
  for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

double DisplayObject::effectiveAlpha() const {
  double a = 1;
  for (const DisplayObject* o = this; o; o = o->parent_) {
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

bool DisplayObject::hitsScreenPoint(double sx, double sy) const {
  const Affine inv = screenTransform().inverse();
  double lx, ly;
  inv.apply(sx, sy, lx, ly);
  double l, t, r, b;
  localBounds(l, t, r, b);
  return lx >= l && lx <= r && ly >= t && ly <= b;
}

// ---- Group ----

Group::~Group() {
  for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(ObjectPtr child) { insert(children_.size(), std::move(child)); }

void Group::insert(std::size_t index, ObjectPtr child) {
  if (!child || child.get() == this) return;
  ObjectPtr keep = child;  // removing from the old parent must not free it
  if (child->parent_) child->parent_->remove(child.get());
  child->parent_ = this;
  child->removed_ = false;
  if (index > children_.size()) index = children_.size();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

void Group::remove(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](const ObjectPtr& p) { return p.get() == child; });
  if (it == children_.end()) return;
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
    const double xs[4] = {cl, cr, cr, cl}, ys[4] = {ct, ct, cb, cb};
    for (int i = 0; i < 4; ++i) {
      double px, py;
      m.apply(xs[i], ys[i], px, py);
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

bool Group::hitsScreenPoint(double sx, double sy) const {
  for (const auto& c : children_)
    if (c->visible() && c->hitsScreenPoint(sx, sy)) return true;
  return false;
}

}  // namespace engine
