/*
 * Scatters a fixed number of small squares at random and lets each scale itself by the sine of its
 * own running time. Positions are kept as fractions of the visible size, so a resize only places
 * the stars anew, without new random draws or a break in their blinking.
 */
#include "scenes/common/stars_blink.h"

#include <cmath>

#include "geometry/path_transforms.h"
#include "geometry/polygons.h"
#include "interface/random.h"
#include "scenes/common/menu_scheme.h"

namespace quorin {
namespace {

constexpr int StartCount = 100;
/// A period is at least `TimeStart` seconds, and less than `TimeVar` longer.
constexpr float TimeStart = 3;
constexpr int TimeVar = 15;
constexpr int kLongestHeadStart = 1000;
constexpr double kRadius = 0.05;
constexpr float kAlpha = 0.9f;

/// Below `bound`, and more often small than large.
float RandomSeconds(int bound) {
  // Drawn in a statement of its own, because C++ leaves the order of two calls within one product
  // open. A fraction of 0.5 and a draw of 10 give 5 seconds.
  const float fraction = Random::Fraction();
  return fraction * Random::Below(bound);
}

}  // namespace

Star::Star(Node& node, Vec2 pos, float position, float faza)
    : Component(node),
      polygon_(node.Add<FilledPolygon>()),
      pos_(pos),
      position_(position),
      faza_(faza) {
  polygon_.set_points(Pathes::ToVector2(Pathes::Polygon(4, kRadius, {}, 90.0)));
  // Sets the scale before the first frame and brings a head start of many periods back into a
  // single one.
  Blink(0);
}

void Star::Blink(float delta_time) {
  position_ = std::fmod(position_ + delta_time, faza_);
  const float size = std::sin(position_);
  // A negative sine mirrors the square onto itself, so it looks the same as a positive one.
  node().scale = {size, size, 1};
}

StarsBlink::StarsBlink(Node& node, std::optional<Color> initColor) : Component(node) {
  for (int i = 0; i < StartCount; ++i) {
    const Vec2 pos{0.5f - Random::Fraction(), 0.5f - Random::Fraction()};
    const float position = RandomSeconds(kLongestHeadStart);
    const float faza = TimeStart + RandomSeconds(TimeVar);
    stars_.push_back(&node.AddChild("Star_" + std::to_string(i)).Add<Star>(pos, position, faza));
  }
  SetColor(ColorEx::WithAlpha(initColor.value_or(MenuScheme().outlineColor), kAlpha));
  Layout();
}

void StarsBlink::SetColor(Color color) {
  for (Star* star : stars_) star->UpdateColor(color);
}

void StarsBlink::Layout() {
  for (Star* star : stars_) star->UpdatePos(camera().VisibleSize());
}

void StarsBlink::AutoResize() {
  if (screen_.Changed()) Layout();
}

StarsBlink& AddStarField(Scene& scene) { return scene.Add("Stars").Add<StarsBlink>(); }

}  // namespace quorin
