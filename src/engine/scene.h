#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/camera.h"
#include "engine/collider.h"

namespace quorin {

/// The running scene. It starts out with one node, "Main Camera", which carries the camera and
/// its raycaster.
class Scene {
 public:
  Scene(std::string name, Node& root, PixelSize screen);

  const std::string& name() const { return name_; }
  Node& root() const { return root_; }
  Camera& camera() const { return camera_; }
  Raycaster& raycaster() const { return raycaster_; }

  /// Adds a node at the top level.
  Node& Add(std::string node_name, Vec2 position = {0, 0}) const;

  /// Adds a node that covers the screen and travels with the camera. A canvas is measured in world
  /// units like everything else, so what lies on it grows with the window.
  Node& AddCanvas(std::string node_name = "Canvas") const;

 private:
  std::string name_;
  Node& root_;
  Camera& camera_;
  Raycaster& raycaster_;
};

/// Builds and wires the nodes of a scene.
using SceneBuilder = std::function<void(Scene&)>;
using SceneTable = std::map<std::string, SceneBuilder, std::less<>>;

}  // namespace quorin
