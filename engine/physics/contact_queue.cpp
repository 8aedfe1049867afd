#include "engine/physics/contact_queue.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/physics/body.h"

namespace engine {

void ContactQueue::push(ContactPhase phase, b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  auto* a = reinterpret_cast<Body*>(fa->GetBody()->GetUserData().pointer);
  auto* b = reinterpret_cast<Body*>(fb->GetBody()->GetUserData().pointer);
  // A body on its way out (its contacts end as it is destroyed) reports nothing more.
  if (!a || !b || a->removed() || b->removed()) return;
  queue_.push_back(QueuedContact{phase, a, b, static_cast<int>(fa->GetUserData().pointer),
                                 static_cast<int>(fb->GetUserData().pointer), fa->IsSensor(), fb->IsSensor()});
}

std::vector<QueuedContact> ContactQueue::take() {
  std::vector<QueuedContact> out;
  out.swap(queue_);
  return out;
}

}  // namespace engine
