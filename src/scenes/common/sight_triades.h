#pragma once

#include "drawing/polygon_gm.h"

namespace quorin {

/// The sight chooser's sample picture: three circling hexagons that cancel where they overlap.
class SightTriades : public Component {
 public:
  SightTriades(Node& node, int sorting_order);

  bool isPlaying = false;

  /// The diameter; at least 1.
  void set_d(double d);
  PathSet shape() const;
  void UpdateShape();

 private:
  void OnFrame(float delta_time) override;

  PolygonGM& polygon_;
  double d_ = 1;
  double time_ = 0;
};

}  // namespace quorin
