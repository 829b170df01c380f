#pragma once

#include <optional>

#include "engine/shapes.h"
#include "geometry/path.h"

namespace quorin {

/// The thin bar beside a list; its node belongs level with the middle of the list's window. Set the
/// bar's colour and the first three fields, then call `updatePath`.
class ScrollIndicator : public Component {
 public:
  explicit ScrollIndicator(Node& node);

  /// Of the window.
  float height = 1;
  float contentHeight = 2;
  float contentPosition = 0;

  /// Half the bar's width.
  float r = 0.02f;
  /// Between the window's ends and the bar's travel.
  float padding = 0.1f;
  float minLength = 0.25f;
  /// Narrows the bar.
  float lineWidth = 0;

  FilledPolygon& shapeNode() const { return bar_; }

  float fullDiameter() const { return 2 * r + lineWidth; }
  float maxLength() const;
  float sizeToContentRatio() const { return height / contentHeight; }
  float contentOffsetLength() const;
  /// The bar shrinks while the content is pulled beyond its ends.
  float indicatorLength() const;
  Path2D path(float length) const;

  void updatePath();

 private:
  FilledPolygon& bar_;
  std::optional<float> rendered_length_;
};

}  // namespace quorin
