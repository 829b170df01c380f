/*
 * Gathers the enabled drawables of the active nodes with their matrices to the screen, sorts them,
 * and lets them draw into one reused list.
 */
#include "engine/scene_drawer.h"

#include <algorithm>

namespace quorin {

const DrawList& SceneDrawer::Draw(const Scene& scene) {
  const Camera& camera = scene.camera();
  items_.clear();
  Collect(scene.root(), camera.WorldToScreenMatrix());

  // Pointers are taken only once `items_` is complete, because its growth would move the items.
  back_to_front_.clear();
  for (const Item& item : items_) back_to_front_.push_back(&item);
  // Equal orders fall back to the address, which within one vector is tree order: orders 0, 1, 0
  // draw as first, third, second.
  std::ranges::sort(back_to_front_, {}, [](const Item* item) {
    return std::pair(item->drawable->sorting_order, item);
  });

  list_.Reset(camera.pixel_size(), camera.background);
  for (const Item* const item : back_to_front_) item->drawable->Draw(list_, item->to_screen);
  return list_;
}

void SceneDrawer::Collect(const Node& node, const Mat4& parent_to_screen) {
  // Stopping here leaves out the whole subtree, so the node's own flag is enough.
  if (!node.active()) return;
  const Mat4 to_screen = parent_to_screen * node.LocalMatrix();
  for (const auto& component : node.components_) {
    auto* const drawable = dynamic_cast<Drawable*>(component.get());
    if (drawable && drawable->enabled()) items_.push_back({drawable, to_screen});
  }
  for (const auto& child : node.children_) Collect(*child, to_screen);
}

}  // namespace quorin
