/*
 * Turns the sizes and position of a list into the length and place of its scroll bar. updatePath
 * draws the result: it takes the length from indicatorLength, rebuilds the outline only if that
 * changed, and then moves the bar. It has to be called after the fields change, as nothing here
 * watches them.
 */
#include "interface/scroll_indicator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/shape_extension.h"
#include "outlines/primitives.h"

namespace quorin {
namespace {

constexpr int kOrder = 10000;
constexpr int kCornerSteps = 16;

}  // namespace

ScrollIndicator::ScrollIndicator(Node& node)
    : Component(node), bar_(ShapeExtension::AddFastPolygone(node, {}, Shape::kUnstyled, kOrder)) {}

float ScrollIndicator::maxLength() const { return std::max(minLength, height - 2 * padding); }

float ScrollIndicator::contentOffsetLength() const {
  // The lower limits keep the divisions by this length valid when the content fits: a window of 3
  // then gives 0.6.
  return std::max({height / 5, 0.1f, contentHeight - height});
}

float ScrollIndicator::indicatorLength() const {
  const float place = contentPosition / contentOffsetLength();
  // 0 within the range; a place of -0.2 gives 0.2, and 1.1 gives 0.1.
  const float overshoot = std::clamp(std::max(-place, place - 1), 0.0f, 1.0f);
  // Content that fits its window fills the bar's travel, and no more.
  const float length = std::min(1.0f, sizeToContentRatio()) * maxLength();
  // Without overshoot the exponent is 1 and the length stays as it is. At an overshoot of 0.1 the
  // exponent is about 0.39, which takes a length of 2 down to about 1.31.
  return std::max(minLength, std::pow(length, std::pow(1 - overshoot, 9.0f)));
}

Path2D ScrollIndicator::path(float length) const {
  const float width = 2 * r - lineWidth;
  return Pathes::RoundedRect({width, std::max(width, length - 2 * lineWidth)}, width / 2,
                             kCornerSteps);
}

void ScrollIndicator::updatePath() {
  const float length = indicatorLength();
  // The first call always draws, because an empty optional differs from any length.
  if (std::exchange(rendered_length_, length) != length) {
    bar_.set_points(Pathes::ToVector2(path(length)));
  }
  const float place = std::clamp(contentPosition / contentOffsetLength(), 0.0f, 1.0f);
  const float travel = std::max(maxLength() - length, 0.0f);
  // The bar's centre. With a height of 3, a padding of 0.1 and a length of 1, it runs from 0.9 at
  // the top to -0.9 at the end.
  bar_.node().position.y = height / 2 - padding - length / 2 - place * travel;
}

}  // namespace quorin
