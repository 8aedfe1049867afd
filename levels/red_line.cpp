/*
 * Builds a nearly transparent picture and gives it a static box body of the same size.
 */
#include "levels/red_line.h"

#include "engine/display/factory.h"
#include "engine/physics/physics_world.h"

namespace pv::levels {

std::shared_ptr<engine::Image> addRedLine(engine::Assets& assets, engine::PhysicsWorld& physics,
                                          engine::Group* parent, double y) {
  auto line = engine::newImage(assets, parent, "IMAGES/redline.png", 480, 40);
  // The position is the bar's centre, so 480 points of width span x 0 to 480 of the parent.
  line->setPosition(240, y);
  line->setAlpha(0.01);
  line->myName = "redline";
  engine::BodyDef def;
  def.type = engine::BodyType::Static;
  engine::FixtureDef f = engine::FixtureDef::box(480, 40);
  f.density = 1;
  f.friction = 1;
  f.bounce = 1;
  def.fixtures.push_back(f);
  physics.addBody(line, def);
  return line;
}

}  // namespace pv::levels
