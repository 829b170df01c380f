/*
 * Plays a burst of rings, each on a child node with an action of its own that waits, widens the
 * ring and then destroys the node. The caller has nothing to clean up.
 */
#include "scenes/play/success_rings.h"

#include "base/identifier.h"
#include "drawing/shape_extension.h"
#include "interface/sk_action.h"

namespace quorin {
namespace {

constexpr int kRings = 5;
constexpr int kFirstOrder = 10;
constexpr float kInterval = 0.12f;
constexpr float kDuration = 1;
constexpr float kThickness = 0.1f;
constexpr float kGrowth = 0.3f;

void Ding(Node& parent, const Contour& points, const ColorScheme& scheme, float wait, int order) {
  Node& ring = parent.AddChild("Ding-" + Identifier::New().ToString());
  // The line is clear at first, so a ring that still waits is not seen until `widen` colours it.
  Polyline& line = ShapeExtension::AddPolyline(ring, points, kClear, kThickness, order);
  const auto widen = [&line, scheme](float a) {
    line.color = Lerp(scheme.outlineColor, scheme.backgroundColor, a);
    line.set_thickness((1 - a) * kThickness);
    line.node().scale = Vec3(1 + kGrowth * a);
  };
  ring.Add<SKActionBehaviour>().Run(
      SKAction::Sequence({SKAction::Wait(wait), SKAction::Animate(kDuration, widen),
                          SKAction::Run([&ring] { ring.Destroy(); })}));
}

}  // namespace

void TaDa(Node& parent, const Contour& points, const ColorScheme& scheme) {
  // The last ring waits 4 * 0.12 = 0.48 and runs for 1, so the burst takes about 1.48. Later rings
  // have higher orders, from 10 up to 14.
  for (int i = 0; i < kRings; ++i) Ding(parent, points, scheme, kInterval * i, kFirstOrder + i);
}

}  // namespace quorin
