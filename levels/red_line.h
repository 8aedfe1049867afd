#pragma once

#include <memory>

#include "engine/display/shapes.h"

namespace engine {
class Assets;
class PhysicsWorld;
}  // namespace engine

namespace pv::levels {

/// The bar "redline" across the screen at height `y`: 480 x 40, all but invisible (alpha
/// 0.01), with a static body of friction and bounce 1. It is the ceiling above a vossik
/// level's banana and the finish line of a rocket course.
std::shared_ptr<engine::Image> addRedLine(engine::Assets& assets, engine::PhysicsWorld& physics,
                                          engine::Group* parent, double y);

}  // namespace pv::levels
