#pragma once

#include <optional>
#include <vector>

#include "engine/scene.h"
#include "engine/shapes.h"
#include "interface/node_helpers.h"

namespace quorin {

/// A tiny square that swells and fades on a period of its own.
class Star : public Component {
 public:
  /// `pos` is a fraction of the visible size from its centre; `position` is how far into its
  /// blinking the star starts and `faza` the period, both in seconds.
  Star(Node& node, Vec2 pos, float position, float faza);

  void UpdateColor(Color color) { polygon_.color = color; }
  void UpdatePos(Vec2 visible_size) { node().position = Vec3(visible_size * pos_, 0); }

 private:
  void OnFrame(float delta_time) override { Blink(delta_time); }
  void Blink(float delta_time);

  FilledPolygon& polygon_;
  Vec2 pos_;
  float position_;
  float faza_;
};

/// Blinking stars, at sorting order 0, spread over a screenful around the node.
class StarsBlink : public Component {
 public:
  /// Without `initColor` the stars take the outline colour of the menus.
  explicit StarsBlink(Node& node, std::optional<Color> initColor = std::nullopt);

  /// Unlike the first colour, which is made a little transparent, this one keeps its alpha.
  void SetColor(Color color);
  void Layout();

 private:
  void OnFrame(float) override { AutoResize(); }
  void AutoResize();

  std::vector<Star*> stars_;
  VisibleSizeWatcher screen_;
};

/// A star field on a node of its own, "Stars".
StarsBlink& AddStarField(Scene& scene);

}  // namespace quorin
