#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"

namespace quorin {

/// The life cycle of nodes and components: it owns the two trees, calls every component in the
/// order of creation, and frees what was destroyed when the frame is over.
class Stage {
 public:
  Node& scene_root() { return scene_root_; }
  /// Nodes below this one survive scene loads. They are not drawn.
  Node& lasting_root() { return lasting_root_; }

  std::uint64_t frame() const { return frame_; }
  void BeginFrame() { ++frame_; }

  /// Runs `wire`, holding back the creation callbacks of what it adds until it has returned.
  void Build(const std::function<void()>& wire);
  void RunFirstFrames();
  void RunFrames(float delta_time);
  void RunRoutines(float delta_time);
  void RunLateFrames();
  /// Frees everything destroyed so far. No callback may be running.
  void Sweep();
  /// Tells every component that the application quits, then destroys both trees.
  void Close();

  void Enter(Component& component);
  void Bury(std::unique_ptr<Node> node) { buried_nodes_.push_back(std::move(node)); }
  void Bury(std::unique_ptr<Component> component) {
    buried_components_.push_back(std::move(component));
  }

 private:
  struct Newcomer {
    Component* component;
    bool was_active_when_built = false;
  };

  Node scene_root_{*this, nullptr, "Scene"};
  Node lasting_root_{*this, nullptr, "Lasting"};
  std::uint64_t frame_ = 0;
  bool building_ = false;
  std::vector<Component*> components_;
  std::vector<Newcomer> newcomers_;
  std::vector<std::unique_ptr<Node>> buried_nodes_;
  std::vector<std::unique_ptr<Component>> buried_components_;
};

}  // namespace quorin
