/*
 * Keeps a tree of nodes in which each parent owns its children and components, and places each
 * node relative to its parent. Activity flows downwards: active_ is a node's own wish,
 * active_in_scene_ the result after all its ancestors, refreshed whenever the wish or the parent
 * changes. Destroying hands the topmost node to the stage, which keeps the memory for now, and
 * marks the whole subtree, so handles to it turn null at once.
 */
#include "engine/node.h"

#include <algorithm>
#include <cassert>
#include <glm/ext/matrix_transform.hpp>

#include "engine/stage.h"

namespace quorin {
namespace {

// Plain pointers to the current elements, so that a loop over them survives callbacks that add to
// the list or take from it.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<T*> pointers;
  pointers.reserve(owned.size());
  for (const auto& element : owned) pointers.push_back(element.get());
  return pointers;
}

// The element must be in the list, as the search result is used directly. The others keep their
// order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owned, const T& wanted) {
  const auto place = std::ranges::find(owned, &wanted, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  owned.erase(place);
  return taken;
}

}  // namespace

Node::Node(Stage& stage, Node* parent, std::string name)
    : name(std::move(name)),
      stage_(stage),
      parent_(parent),
      active_in_scene_(!parent || parent->active_in_scene_) {
  // A child added to a destroyed parent is born destroyed, so handles to it are null from the
  // start.
  if (parent && parent->destroyed()) MarkDestroyed();
}

Node::~Node() = default;

Vec2 Node::size() const {
  // Anchors are fractions of the parent: 0.25 to 0.75 of a width of 200, with a size_ of 10, gives
  // 110.
  return anchors && parent_ ? size_ + parent_->size() * (anchors->max - anchors->min) : size_;
}

Vec3 Node::LocalCenter() const {
  if (!anchors || !parent_) return position;
  // Measured from the parent's centre. Anchors that are both 1 on an axis of length 200 shift the
  // node by 100; 0 and 1 average to the centre and shift it by nothing.
  return position + Vec3(parent_->size() * ((anchors->min + anchors->max) * 0.5f - 0.5f), 0);
}

Mat4 Node::LocalMatrix() const {
  Mat4 matrix = glm::translate(Mat4(1), LocalCenter());
  // Each rotation is multiplied on the right, so a point is scaled first, then turned about z, x
  // and y. Another order gives another pose.
  for (const int axis : {1, 0, 2}) {
    if (rotation[axis] == 0) continue;
    Vec3 about{0};
    about[axis] = 1;
    matrix = glm::rotate(matrix, glm::radians(rotation[axis]), about);
  }
  return glm::scale(matrix, scale);
}

Mat4 Node::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Node::world_position() const { return WorldMatrix()[3]; }

void Node::set_world_position(Vec3 world) {
  const Mat4 parent_to_world = parent_ ? parent_->WorldMatrix() : Mat4(1);
  // A parent scaled to zero on some axis has no inverse, so the position stays as it is.
  if (glm::determinant(parent_to_world) == 0) return;
  // The part of LocalCenter that the anchors add, which position must not contain a second time.
  const Vec3 anchored = LocalCenter() - position;
  position = Vec3(glm::inverse(parent_to_world) * glm::vec4(world, 1)) - anchored;
}

void Node::set_active(bool active) {
  active_ = active;
  RefreshActivity();
}

std::vector<Node*> Node::children() const { return Snapshot(children_); }

std::vector<Component*> Node::components() const { return Snapshot(components_); }

Node& Node::AddChild(std::string child_name, Vec2 child_position) {
  Node& child =
      *children_.emplace_back(std::make_unique<Node>(stage_, this, std::move(child_name)));
  child.position = Vec3(child_position, 0);
  return child;
}

void Node::SetParent(Node& parent) {
  assert(parent_ && "a root cannot move");
  if (destroyed()) return;
  if (parent.destroyed()) return Destroy();
  // The local position is kept, so the node may jump on the screen. Passing the present parent
  // moves the node behind its siblings.
  parent.children_.push_back(TakeOut(parent_->children_, *this));
  parent_ = &parent;
  RefreshActivity();
}

void Node::Detach() {
  // Read before the move, as the ancestors that define it are left behind.
  const Vec3 world = world_position();
  Node* root = this;
  while (root->parent_) root = root->parent_;
  SetParent(*root);
  set_world_position(world);
}

void Node::Destroy() {
  assert(parent_ && "a root lives as long as the stage");
  if (destroyed()) return;
  // The stage takes ownership first, so this object is still there while Retire runs.
  stage_.Bury(TakeOut(parent_->children_, *this));
  Retire();
}

void Node::DestroyChildren() {
  // children() is a copy, which matters because each Destroy takes an element out of children_.
  for (Node* const child : children()) child->Destroy();
}

Node* Node::Child(std::string_view child_name) const {
  const auto found = std::ranges::find(children_, child_name, &Node::name);
  return found == children_.end() ? nullptr : found->get();
}

Node* Node::Find(std::string_view descendant_name, Among among) const {
  for (const auto& child : children_) {
    // Skips the whole branch. It looks at the child's own flag, so a search that starts below an
    // inactive node still works.
    if (among == Among::kActive && !child->active_) continue;
    if (child->name == descendant_name) return child.get();
    if (Node* const found = child->Find(descendant_name, among)) return found;
  }
  return nullptr;
}

void Node::Adopt(std::unique_ptr<Component> component) {
  Component& adopted = *components_.emplace_back(std::move(component));
  // A component added to a destroyed node is retired at once and does not enter the stage.
  destroyed() ? adopted.Retire() : stage_.Enter(adopted);
}

void Node::Release(Component& component) { stage_.Bury(TakeOut(components_, component)); }

void Node::RefreshActivity() {
  const bool active_now = active_ && !destroyed() && (!parent_ || parent_->active_in_scene_);
  // Everything below depends on this node only through this value, so without a change the walk
  // can stop here.
  if (active_now == active_in_scene_) return;
  active_in_scene_ = active_now;
  // The subtree is settled before this node's own components are told, so their callbacks see its
  // new state.
  for (Node* const child : children()) child->RefreshActivity();
  for (Component* const component : components()) component->AnnounceActivity();
}

// Descendants stay in their parents' lists and are only marked; their memory goes with the node
// that was buried.
void Node::Retire() {
  MarkDestroyed();
  active_in_scene_ = false;
  for (Component* const component : components()) component->Retire();
  for (Node* const child : children()) child->Retire();
}

}  // namespace quorin
