#pragma once

#include <vector>

#include "engine/shapes.h"
#include "model/color_scheme.h"

namespace quorin {

/// Copies of an outline that grow and fade, again and again, like rings on water. The rings are
/// made on the first frame and go with the component.
class RingingShape : public Component {
 public:
  using Component::Component;

  int ringsCount = 3;
  /// A ring fades from the outline colour to the background colour.
  ColorScheme scheme = ColorScheme::blackOnWhite;
  /// Seconds that a ring lasts, and between one ring and the next.
  float lifeTime = 3;
  float offsetTime = 0.99f;
  int order = 0;
  float thickness = 0.06f;
  /// How much a ring grows in its life.
  float extraScale = 0.5f;

  const Contour& path() const { return path_; }
  void SetPath(Contour path);

 private:
  void OnFirstFrame() override;
  void OnFrame(float delta_time) override;
  void OnDestroy() override;

  Contour path_;
  std::vector<Handle<Polyline>> polylines_;
  double time_ = 0;
};

}  // namespace quorin
