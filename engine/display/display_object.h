#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/affine.h"
#include "engine/display/color.h"
#include "engine/display/events.h"

namespace engine {

class Group;

enum class NodeType { Group, Image, Sprite, Rect, Circle, Text };
const char* nodeTypeName(NodeType t);

/// What a physics body needs to hear when its display object is moved from outside.
/// Implemented by the physics layer; the display layer only forwards moves.
class BodyLink {
 public:
  virtual ~BodyLink() = default;
  virtual void objectMoved(double x, double y, double rotation) = 0;
};

/// Where (x, y) sits inside an object's box, as fractions of its width and height.
struct ReferencePoint {
  double rx = 0.5, ry = 0.5;
  static constexpr ReferencePoint center() { return {0.5, 0.5}; }
  static constexpr ReferencePoint topLeft() { return {0, 0}; }
  static constexpr ReferencePoint topCenter() { return {0.5, 0}; }
  static constexpr ReferencePoint bottomCenter() { return {0.5, 1}; }
  static constexpr ReferencePoint bottomLeft() { return {0, 1}; }
  static constexpr ReferencePoint centerLeft() { return {0, 0.5}; }
  static constexpr ReferencePoint centerRight() { return {1, 0.5}; }
};

/// A node of the display list. Objects are shared: handles to removed objects stay valid
/// and harmless (a removed object is detached and takes no touches; tweens on it stop).
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  using TouchListener = std::function<bool(const TouchEvent&)>;
  using TapListener = std::function<bool(const TapEvent&)>;

  explicit DisplayObject(NodeType type) : type_(type) {}
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  NodeType type() const { return type_; }

  double x() const { return x_; }
  double y() const { return y_; }
  double rotation() const { return rotation_; }
  double xScale() const { return xScale_; }
  double yScale() const { return yScale_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }

  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setRotation(double degrees);
  void setXScale(double v) { xScale_ = v; }
  void setYScale(double v) { yScale_ = v; }
  void setScale(double sx, double sy) { xScale_ = sx; yScale_ = sy; }
  void setAlpha(double v) { alpha_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
  void setVisible(bool v) { visible_ = v; }

  /// Content size in the object's own frame, before scaling.
  virtual double width() const { return width_; }
  virtual double height() const { return height_; }
  void setSize(double w, double h) { width_ = w; height_ = h; }

  ReferencePoint referencePoint() const { return ref_; }
  /// Moves the point that (x, y) names without moving the object on screen.
  void setReferencePoint(ReferencePoint ref);

  /// The game's name for a level object (`myName`); also shown in display dumps.
  std::string myName;

  Group* parent() const { return parent_; }
  bool removed() const { return removed_; }
  /// Detaches the object (and everything in it) from the display list for good.
  void removeSelf();
  void toFront();
  void toBack();

  void addTouchListener(TouchListener fn) { touch_.push_back(std::move(fn)); }
  void addTapListener(TapListener fn) { tap_.push_back(std::move(fn)); }
  void clearListeners() { touch_.clear(); tap_.clear(); }
  bool hasTouchListener() const { return !touch_.empty(); }
  bool hasTapListener() const { return !tap_.empty(); }
  /// Delivers to the listeners; true when one of them handled the event.
  bool dispatchTouch(const TouchEvent& e);
  bool dispatchTap(const TapEvent& e);
  /// When false the object and everything inside it take no touches (used while a scene
  /// fades out).
  void setTouchEnabled(bool on) { touchEnabled_ = on; }
  bool touchEnabled() const { return touchEnabled_; }
  /// True when it could take a touch now, listener or not: inside the display list, and
  /// neither it nor any group around it is hidden, at alpha 0 or has touches switched off.
  /// What a faded-out layer holds is out of reach even where its own alpha is above 0.
  bool inReach() const;
  /// True when it has a listener and is in reach.
  bool takesTouches() const;

  /// Object space -> parent space. Costs a sine and a cosine only when the rotation changed
  /// since the last call; a group's transform never looks at its children.
  Affine localTransform() const;
  /// Object space -> screen (content) space: one local transform per level above it.
  Affine screenTransform() const;
  /// The product of this and every parent's alpha, 0 when anything on the way is hidden.
  double effectiveAlpha() const;
  /// Whether a point in content space lies on the object; a group covers what its shown
  /// children cover. Walks the object's tree once, carrying the transform down.
  bool hitsScreenPoint(double sx, double sy) const;
  /// Whether a point in content space lies on the object's own shape, given the object's
  /// screen transform (groups have no shape of their own: false).
  bool coversScreenPoint(const Affine& toScreen, double sx, double sy) const;
  /// The box that the object covers in its own frame: left, top, right, bottom. For a group,
  /// one walk of everything inside it.
  virtual void localBounds(double& l, double& t, double& r, double& b) const;

  /// How many local transforms this process has computed so far. Hit testing and drawing
  /// compute at most one per object and pass, which tests check by this count.
  static std::uint64_t transformsComputed();

  void setBody(BodyLink* link) { body_ = link; }
  BodyLink* body() const { return body_; }
  /// Used by physics after a step: moves the object without telling the body.
  void followBody(double x, double y, double rotation) { x_ = x; y_ = y; rotation_ = rotation; }

 protected:
  friend class Group;
  void notifyBody();
  /// Whether a point of the object's own frame lies on its shape (its box by default).
  virtual bool containsLocalPoint(double lx, double ly) const;

  NodeType type_;
  double x_ = 0, y_ = 0, rotation_ = 0, xScale_ = 1, yScale_ = 1, alpha_ = 1;
  double width_ = 0, height_ = 0;
  bool visible_ = true;
  bool removed_ = false;
  bool touchEnabled_ = true;
  ReferencePoint ref_;
  Group* parent_ = nullptr;
  BodyLink* body_ = nullptr;
  // the sine and cosine of the rotation they were taken for
  mutable double trigFor_ = 0, cos_ = 1, sin_ = 0;
  std::vector<TouchListener> touch_;
  std::vector<TapListener> tap_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

/// A group holds children back to front; its (x, y) is its origin.
class Group : public DisplayObject {
 public:
  Group() : DisplayObject(NodeType::Group) { ref_ = ReferencePoint::topLeft(); }
  ~Group() override;

  /// Appends on top (moving the child out of any other group first).
  void insert(ObjectPtr child);
  /// Inserts at a position, 0 being the back.
  void insert(std::size_t index, ObjectPtr child);
  void remove(DisplayObject* child);
  std::size_t numChildren() const { return children_.size(); }
  const std::vector<ObjectPtr>& children() const { return children_; }
  int indexOf(const DisplayObject* child) const;
  void moveToFront(DisplayObject* child);
  void moveToBack(DisplayObject* child);
  /// Removes every child for good.
  void clear();

  double width() const override;
  double height() const override;
  void localBounds(double& l, double& t, double& r, double& b) const override;

 private:
  std::vector<ObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace engine
