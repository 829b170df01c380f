#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "geometry/vector.h"

namespace quorin {

class Stage;

using Mat4 = glm::mat4;

/// A box inside the parent's rectangle, in fractions of it from the lower left.
struct Anchors {
  Vec2 min{0, 0};
  Vec2 max{1, 1};
};

/// Whether a search goes into inactive nodes. The node it starts from is always searched.
enum class Among { kActive, kAll };

/// One place in the scene's tree: a transform and a rectangle about its origin, with components and
/// children that it owns.
class Node : public Destroyable {
 public:
  /// Only the stage makes roots; everything else comes from `AddChild`.
  Node(Stage& stage, Node* parent, std::string name);
  ~Node();

  std::string name;
  std::string tag;

  /// In the parent's space, y up. With `anchors` it is the offset from the anchored box's centre.
  Vec3 position{0};
  /// Degrees about x, y and z; a positive z turns counter-clockwise on the screen.
  Vec3 rotation{0};
  Vec3 scale{1};
  /// When set, the node follows this part of its parent's rectangle.
  std::optional<Anchors> anchors;

  // The rectangle.

  /// The size given to `set_size`, plus that of the anchored box.
  Vec2 size() const;
  void set_size(Vec2 size) { size_ = size; }

  // Placement.

  /// The node's origin in its parent's space, anchors included.
  Vec3 LocalCenter() const;
  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 world_position() const;
  void set_world_position(Vec3 world);

  // Activity.

  bool active() const { return active_; }
  void set_active(bool active);
  /// This node and all above it are active.
  bool active_in_scene() const { return active_in_scene_; }

  // The tree.

  Node* parent() const { return parent_; }
  /// The children as they are now: the list stays as it is while the tree changes.
  std::vector<Node*> children() const;
  Node& AddChild(std::string child_name, Vec2 child_position = {0, 0});
  /// Makes this the last child of `parent`, keeping its local placement.
  void SetParent(Node& parent);
  /// Moves this node up to the root, keeping its world position.
  void Detach();
  /// Takes this node out of the tree, with everything on and below it.
  void Destroy();
  void DestroyChildren();

  /// The first direct child of that name, active or not.
  Node* Child(std::string_view child_name) const;
  /// The first node of that name below this one, in tree order.
  Node* Find(std::string_view descendant_name, Among among = Among::kActive) const;

  /// Calls `visit(node)` for this node and those below it, in tree order. `visit` must not change
  /// the tree.
  template <class Visitor>
  void Walk(Among among, Visitor&& visit) const {
    visit(*this);
    for (const auto& child : children_) {
      if (among == Among::kAll || child->active_) child->Walk(among, visit);
    }
  }

  // Components. `T` may also be an interface that components implement.

  /// Makes a `T(*this, args...)`. A node may carry several of one type.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& component = *owned;
    Adopt(std::move(owned));
    return component;
  }

  /// The node's first `T`, added if it has none.
  template <class T>
  T& Require() {
    T* const present = Get<T>();
    return present ? *present : Add<T>();
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* const match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Every `T` on this node and below it, in tree order, enabled or not.
  template <class T>
  std::vector<T*> FindAll(Among among = Among::kActive) const {
    std::vector<T*> matches;
    Walk(among, [&](const Node& node) {
      for (const auto& component : node.components_) {
        if (T* const match = dynamic_cast<T*>(component.get())) matches.push_back(match);
      }
    });
    return matches;
  }

  template <class T>
  T* FindFirst(Among among = Among::kActive) const {
    const std::vector<T*> matches = FindAll<T>(among);
    return matches.empty() ? nullptr : matches.front();
  }

  /// The nearest `T` on this node or above it.
  template <class T>
  T* FindAbove() const {
    T* const own = Get<T>();
    return own || !parent_ ? own : parent_->FindAbove<T>();
  }

  /// The components as they are now: the list stays as it is while they change.
  std::vector<Component*> components() const;

 private:
  friend class Component;
  friend class SceneDrawer;

  Stage& stage() const { return stage_; }
  void Adopt(std::unique_ptr<Component> component);
  void Release(Component& component);
  void RefreshActivity();
  void Retire();

  Stage& stage_;
  Node* parent_;
  Vec2 size_{0};
  bool active_ = true;
  bool active_in_scene_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace quorin
