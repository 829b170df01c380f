/*
 * Sets up the camera's node under a given root and adds further nodes at the top level or below
 * the camera.
 */
#include "engine/scene.h"

namespace quorin {

// `raycaster_` is made from `camera_`, so it must stay declared after it.
Scene::Scene(std::string name, Node& root, PixelSize screen)
    : name_(std::move(name)),
      root_(root),
      camera_(root.AddChild("Main Camera").Add<Camera>(screen)),
      raycaster_(camera_.node().Add<Raycaster>()) {}

Node& Scene::Add(std::string node_name, Vec2 position) const {
  return root_.AddChild(std::move(node_name), position);
}

Node& Scene::AddCanvas(std::string node_name) const {
  Node& canvas = camera_.node().AddChild(std::move(node_name));
  canvas.anchors = Anchors{};
  return canvas;
}

}  // namespace quorin
