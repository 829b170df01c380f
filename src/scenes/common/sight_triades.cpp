/*
 * Accumulates time while playing and rebuilds the polygon's outline from it on each such frame;
 * pausing keeps the time, so the motion resumes where it stopped.
 */
#include "scenes/common/sight_triades.h"

#include <cmath>

#include "geometry/path_transforms.h"
#include "outlines/signs.h"

namespace quorin {
namespace {

constexpr double kSecondsPerTurn = 2.5;

}  // namespace

SightTriades::SightTriades(Node& node, int sorting_order)
    : Component(node), polygon_(node.Add<PolygonGM>()) {
  polygon_.sorting_order = sorting_order;
}

void SightTriades::set_d(double d) {
  d_ = std::max(1.0, d);
  UpdateShape();
}

PathSet SightTriades::shape() const {
  // The phase runs from 0 up to 1: at 6 seconds, 1 second into the third turn, it is 0.4.
  return Pathes::HexTriades(d_, std::fmod(time_, kSecondsPerTurn) / kSecondsPerTurn);
}

void SightTriades::UpdateShape() { polygon_.SetOutline(Pathes::ToVector2(shape())); }

void SightTriades::OnFrame(float delta_time) {
  if (!isPlaying) return;
  time_ += delta_time;
  UpdateShape();
}

}  // namespace quorin
