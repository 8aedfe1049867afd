/*
 * Gives each log a picture, a body and later a touch handle, then keeps the movers going to and
 * fro. `myMoveMent` steers it all: `build` reads it for the start velocity, `move` rewrites it at
 * each turn, and the touch code uses it to choose between turning and sliding. Logs must be built
 * in order from 1, because a handle finds its log at `logs_[index - 1]`, and `addTouches` must
 * come after the last `build`, as it makes handles just for the logs present then.
 */
#include "levels/features/level_logs.h"

#include <iostream>

#include "engine/app/engine.h"
#include "engine/display/factory.h"
#include "levels/motion_periods.h"

namespace pv::levels {

void LevelLogs::build(const LogRecord& r, int index, const DefaultShapes& shapes,
                      const std::optional<ShapeSet>& shapeSet) {
  engine::Engine& e = site_.engine();
  Log log;
  log.index = index;
  log.image = engine::newImage(e.assets, site_.world, r.picture, r.width, r.height);
  log.image->setPosition(r.x, r.y);
  log.image->setRotation(r.rotation);
  log.image->myName = r.myName;
  log.myType = r.myType;
  log.myMoveMent = r.myMoveMent;
  log.Velocity = r.Velocity;
  log.myMoveMentInt = r.myMoveMentInt;

  engine::BodyDef def;
  def.type = r.kinematic ? engine::BodyType::Kinematic : engine::BodyType::Static;
  def.sleepingAllowed = false;
  // Copies the record's density, friction and bounce onto a fixture; the shapes made here pass
  // through it, while those from a shape set do not.
  auto material = [&r](engine::FixtureDef f) {
    f.density = r.density;
    f.friction = r.friction;
    f.bounce = r.bounce;
    return f;
  };
  switch (r.shape) {
    case LogShapeKind::ShortLog:
      def.fixtures.push_back(material(engine::FixtureDef::polygon(shapes.ShortLogShape)));
      break;
    case LogShapeKind::LongLog:
      def.fixtures.push_back(material(engine::FixtureDef::polygon(shapes.LongLogShape)));
      break;
    case LogShapeKind::Picture:
      def.fixtures.push_back(material(engine::FixtureDef::box(r.width, r.height)));
      break;
    case LogShapeKind::ShapeSet:
      // The set's fixtures bring their own materials.
      if (shapeSet) def.fixtures = shapeSet->get(r.shapeSetName);
      // Catches both a missing shape set and a name that yields no fixtures, so the log still gets
      // a body that can be struck.
      if (def.fixtures.empty()) {
        std::cerr << site_.theme.scene << ": log " << index << " has no fixtures of set \"" << r.shapeSetName
                  << "\"; it takes its picture's rectangle\n";
        def.fixtures.push_back(material(engine::FixtureDef::box(r.width, r.height)));
      }
      break;
  }
  log.body = e.physics.addBody(log.image, def);
  // last, the start motion
  if (log.myMoveMent == "Left") log.body->setLinearVelocity(-log.Velocity, 0);
  if (log.myMoveMent == "Right") log.body->setLinearVelocity(log.Velocity, 0);
  if (log.myMoveMent == "Up") log.body->setLinearVelocity(0, -log.Velocity);
  if (log.myMoveMent == "Down") log.body->setLinearVelocity(0, log.Velocity);
  // A static body does not turn under a velocity, so the spin is given to kinematic logs alone.
  if (r.angularVelocity != 0 && r.kinematic) log.body->setAngularVelocity(r.angularVelocity);
  if (log.myType == "Bounce") routes_.add(log.body, [this](const engine::ContactSide&) { bounce_(); });
  logs_.push_back(std::move(log));
}

void LevelLogs::takeWorldAlpha() {
  if (site_.theme.logAlpha == 1) return;
  for (Log& log : logs_) log.image->setAlpha(site_.theme.logAlpha);
}

void LevelLogs::frame() {
  for (Log& log : logs_) move(log);
}

void LevelLogs::move(Log& log) {
  if (log.myMoveMent == "Left" || log.myMoveMent == "Right") {
    // The counter starts from the layout's value, so two movers can turn back on different frames.
    if (countToReversal(log.myMoveMentInt, kMoverFrames)) {
      // Read before the name is overwritten. With `Velocity` 50, a "Left" log moving at -50 gets
      // +50 and becomes "Right"; velocity and name must change together, or the next turn would go
      // the wrong way.
      const bool wasLeft = log.myMoveMent == "Left";
      log.body->setLinearVelocity(wasLeft ? log.Velocity : -log.Velocity, 0);
      log.myMoveMent = wasLeft ? "Right" : "Left";
    }
  }
  if (log.myMoveMent == "Up" || log.myMoveMent == "Down") {
    if (countToReversal(log.myMoveMentInt, kMoverFrames)) {
      const bool wasUp = log.myMoveMent == "Up";
      log.body->setLinearVelocity(0, wasUp ? log.Velocity : -log.Velocity);
      log.myMoveMent = wasUp ? "Down" : "Up";
    }
  }
}

void LevelLogs::shrink(const ShrinkStep& step) {
  for (Log& log : logs_) step(log.image, site_.levelScale);
}

void LevelLogs::addTouches() {
  engine::Engine& e = site_.engine();
  const double scale = site_.levelScale;
  for (Log& log : logs_) {
    log.handle = engine::newImage(e.assets, site_.world, "IMAGES/touchlog.png", 30, 80);
    log.handle->setAlpha(0.01);
    log.handle->setRotation(log.image->rotation());
    if (scale == 1) {
      log.handle->setPosition(log.image->x(), log.image->y());
    } else {
      log.handle->setScale(scale, scale);
      log.handle->setPosition(log.image->x() + 20, log.image->y() - 20);
    }
    // Still logs, movers and spinners get a handle too, but no listener, so they do not react to
    // touch.
    if (log.myMoveMent == "Rotate" || log.myMoveMent == "SlideSide" || log.myMoveMent == "SlideUp") {
      const int index = log.index;
      log.handle->addTouchListener([this, index](const engine::TouchEvent& t) {
        touchHandle(logs_[index - 1], t);
        return true;
      });
    }
  }
}

void LevelLogs::touchHandle(Log& log, const engine::TouchEvent& e) {
  auto& h = log.handle;
  engine::Input& input = site_.engine().input;
  switch (e.phase) {
    case engine::TouchPhase::Began:
      h->toFront();
      input.setFocus(h.get(), e.id);
      // Remembers where on the handle the finger landed, so the log does not jump to it: a touch
      // at 110 on a handle at 100 stores 10, and a move to 150 puts the handle at 140.
      log.grabDx = e.x - h->x();
      log.grabDy = e.y - h->y();
      log.handleFocused = true;
      break;
    case engine::TouchPhase::Moved:
      // Without a grab first, the stored offsets would belong to an earlier touch.
      if (!log.handleFocused) break;
      if (log.myMoveMent == "SlideSide") {
        h->setX(e.x - log.grabDx);
        log.image->setX(h->x());
      } else if (log.myMoveMent == "SlideUp") {
        h->setY(e.y - log.grabDy);
        log.image->setY(h->y());
      }
      break;
    case engine::TouchPhase::Ended:
      if (log.myMoveMent == "Rotate") {
        // The turn comes on release, in steps of 45 degrees, so eight taps make a full circle.
        // Handle and picture turn together to stay aligned.
        h->setRotation(h->rotation() + 45);
        log.image->setRotation(log.image->rotation() + 45);
      }
      // An ended touch must also give up the focus. A cancelled one does just that, without
      // turning the log.
      [[fallthrough]];
    case engine::TouchPhase::Cancelled:
      input.setFocus(nullptr, e.id);
      log.handleFocused = false;
      break;
  }
}

}  // namespace pv::levels
