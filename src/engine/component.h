#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/subscription.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace quorin {

class Camera;
class Engine;
class Node;

/// A behaviour or a drawing on a node, made by `Node::Add`. Its constructor takes the node first
/// and may already add other components and children to it.
class Component : public Destroyable {
 public:
  explicit Component(Node& node) : node_(node) {}
  virtual ~Component() = default;

  Node& node() const { return node_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

  /// Enabled, on a node that is active in the scene. Only then does it get frames and pointer
  /// events, is it drawn, and do its routines advance.
  bool IsActive() const;

  /// Takes it off its node.
  void Destroy();

  /// Runs `routine` up to its first wait now, and from the next frame on to its end.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Keeps a subscription for as long as this component lives.
  void Keep(Subscription subscription);

 protected:
  static Engine& engine();
  /// The main camera of the running scene.
  static Camera& camera();

  /// Once the whole scene is wired, or at once for a component added later; active or not.
  virtual void OnCreate() {}
  /// Whenever it has become active, the first time right after `OnCreate`.
  virtual void OnEnable() {}
  /// Once, before its first `OnFrame`. A component that was active when its scene was built gets
  /// this call even if another hides it first; any other waits until it is active.
  virtual void OnFirstFrame() {}
  virtual void OnFrame([[maybe_unused]] float delta_time) {}
  /// After every `OnFrame` and routine, just before the picture: for what follows something else
  /// and must not be a frame behind it.
  virtual void OnLateFrame() {}
  /// Whenever it has stopped being active, also on the way to its destruction.
  virtual void OnDisable() {}
  /// When it or its node is destroyed. Every other node of the frame can still be touched here,
  /// which is not so in the destructor.
  virtual void OnDestroy() {}
  /// When the application quits, before anything is destroyed.
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class Stage;

  struct RunningRoutine {
    Routine routine;
    std::uint64_t start_frame;
    bool over = false;
  };

  void Create();
  void AnnounceActivity();
  void AdvanceRoutines(float delta_time);
  void Retire();

  Node& node_;
  bool enabled_ = true;
  bool created_ = false;
  bool announced_active_ = false;
  bool had_first_frame_ = false;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace quorin
