#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"

namespace quorin {

/// Runs the steps of a lesson, and takes away what one step showed before it runs the next.
class TutorialNode : public Component {
 public:
  using Steps = std::vector<std::function<void()>>;

  TutorialNode(Node& node, Steps steps) : Component(node), steps_(std::move(steps)) {}

  /// What the next step destroys.
  std::vector<Handle<Node>> gameObjects;

  /// Beyond the last step it only clears; but however quick the player is, the first step is never
  /// skipped.
  void step(std::size_t index);
  /// The same after `waitTime`, in place of any step that is still waiting.
  void step(float waitTime, std::size_t index);
  void Clear();

 private:
  Routine StepLater(float waitTime, std::size_t index);

  Steps steps_;
  bool begun_ = false;
};

}  // namespace quorin
