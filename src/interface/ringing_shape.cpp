/*
 * Draws several outlines of one path and animates them from a shared clock, each a fixed offset
 * behind the one before, so that they grow, thin out and change colour in a staggered loop. The
 * rings are made on the first frame; a path set earlier waits in path_ for them, and a later one
 * is passed on to those still alive.
 */
#include "interface/ringing_shape.h"

#include <cmath>

#include "base/identifier.h"
#include "drawing/shape_extension.h"
#include "engine/engine.h"

namespace quorin {
namespace {

constexpr float kStartScale = 1.1f;

}  // namespace

void RingingShape::SetPath(Contour path) {
  path_ = std::move(path);
  for (const auto& ring : polylines_) {
    if (ring) ring->set_points(path_);
  }
}

void RingingShape::OnFirstFrame() {
  for (int i = 0; i < ringsCount; ++i) {
    Polyline& ring = ShapeExtension::AddPolyline(node(), path_, kClear, thickness, order);
    ring.node().name = "Ding-" + Identifier::New().ToString();
    polylines_.push_back(&ring);
  }
  // The engine's clock, not zero: once it is past the last ring's offset, 1.98 with the defaults,
  // no ring has to wait for its turn.
  time_ = engine().time();
}

void RingingShape::OnFrame(float delta_time) {
  time_ += delta_time;
  for (std::size_t i = 0; i < polylines_.size(); ++i) {
    Polyline* const ring = polylines_[i].get();
    // With the default offset and a time_ of 2.5, the ages are 2.5, 1.51 and 0.52. A ring whose
    // age is still negative keeps the clear colour it was made with.
    const double age = time_ - i * offsetTime;
    if (!ring || age < 0) continue;
    const auto phase = static_cast<float>(std::fmod(age, lifeTime) / lifeTime);
    ring->color = Lerp(scheme.outlineColor, scheme.backgroundColor, phase);
    ring->set_thickness((1 - phase) * thickness);
    ring->node().scale = Vec3(kStartScale + extraScale * phase);
  }
}

void RingingShape::OnDestroy() {
  for (const auto& ring : polylines_) {
    if (ring) ring->node().Destroy();
  }
}

}  // namespace quorin
