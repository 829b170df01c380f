/*
 * Finds the node under a screen point. The camera carries the point into each collider's own
 * plane, where its shape is tested in local units; a plane seen edge-on is never hit.
 */
#include "engine/collider.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/engine.h"

namespace quorin {

bool Collider::Hits(Vec2 screen) const {
  const std::optional<Vec2> local = camera().ScreenToLocal(node(), screen);
  return local && Contains(*local);
}

bool CircleCollider::Contains(Vec2 local) const { return glm::length(local) <= radius; }

bool BoxCollider::Contains(Vec2 local) const {
  const Vec2 half = node().size() * 0.5f;
  return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
}

Node* Raycaster::NodeAt(Vec2 screen) const {
  if (!IsActive()) return nullptr;
  const Collider* foremost = nullptr;
  for (const Collider* const collider : engine().scene().root().FindAll<Collider>()) {
    // Accepting equal depth lets the later collider win; testing depth first spares needless hit
    // tests.
    const bool in_front = !foremost || collider->depth >= foremost->depth;
    if (in_front && collider->enabled() && collider->Hits(screen)) foremost = collider;
  }
  return foremost ? &foremost->node() : nullptr;
}

}  // namespace quorin
