/*
 * Converts screen points to node space, scales outlines to the view and tints texts, using the
 * current scene's camera where none is given.
 */
#include "interface/node_helpers.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/engine.h"
#include "engine/text.h"
#include "model/card_form.h"

namespace quorin {
namespace NodeHelpers {

Vec2 myOrthographicSize() { return Engine::Current().scene().camera().VisibleSize(); }

Vec2 Local(const Node& node, Vec2 screen_point, const Camera& camera) {
  return camera.ScreenToLocal(node, screen_point).value_or(Vec2(0));
}

Vec2 Local(const Node& node, Vec2 screen_point) {
  return Local(node, screen_point, Engine::Current().scene().camera());
}

float GetScaleToBackground(const Camera& camera, float object_diameter, Card::Form form) {
  // Half the diagonal is the radius of the circle through the view's corners: 5 for a 6 by 8 view.
  // If the form needs an outer radius of 6 to hold that circle, an object 2 across is scaled by 6.
  const float half_diagonal = glm::length(camera.VisibleSize()) / 2;
  return 2 * CardFormExtension::OutRadiusToInscribeCircle(form, half_diagonal) / object_diameter;
}

void tintChildrenText(const Node& node, Color color) {
  for (Drawable* const drawable : node.FindAll<Drawable>(Among::kAll)) {
    const bool is_mark = drawable->node().name.find("Checkbox") != std::string::npos;
    if (is_mark || dynamic_cast<Text*>(drawable)) drawable->color = color;
  }
}

}  // namespace NodeHelpers

bool VisibleSizeWatcher::Changed() {
  const Vec2 size = NodeHelpers::myOrthographicSize();
  // An empty optional differs from every size, hence true at first. The exchange stores the new
  // size at once, so each watcher reports a change a single time.
  return std::exchange(seen_, size) != size;
}

}  // namespace quorin
