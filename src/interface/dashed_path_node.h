#pragma once

#include <vector>

#include "engine/shapes.h"

namespace quorin {

/// A closed outline of round dashes that march along it. Its node's children are all its own.
class DashedPathNode : public Component {
 public:
  using Component::Component;

  Color outlineColor = kWhite;
  /// World units a second.
  float speed = 1;
  float thickness = 0.06f;
  float dashSize = 0.3f;
  float dashSpacing = 0.2f;
  int SortingOrder = 0;
  /// How far the dashes have marched.
  float lineOffset = 0;

  /// Replaces the outline, in the style that the fields give now. It takes three points to see any.
  void AddLines(const Contour& points);
  void Reset();
  void UpdateColors();

  /// One for each edge.
  const std::vector<Line*>& lines() const { return lines_; }

 private:
  void OnFrame(float delta_time) override;

  void PlaceDashes();

  std::vector<Line*> lines_;
};

}  // namespace quorin
