/*
 * Both forms of `step` meet in the immediate one: the delayed form only waits in a routine and
 * then calls it.
 */
#include "scenes/play/tutorial_node.h"

#include <utility>

namespace quorin {

void TutorialNode::step(float waitTime, std::size_t index) {
  StopAllRoutines();
  StartRoutine(StepLater(waitTime, index));
}

Routine TutorialNode::StepLater(float waitTime, std::size_t index) {
  co_await Seconds(waitTime);
  step(index);
}

void TutorialNode::step(std::size_t index) {
  Clear();
  // If the first call asks for step 3, step 0 runs; a second call for 3 runs step 3.
  if (!std::exchange(begun_, true)) index = 0;
  if (index < steps_.size()) steps_[index]();
}

void TutorialNode::Clear() {
  // An object may already have been destroyed elsewhere, so each handle is checked.
  for (const Handle<Node>& object : std::exchange(gameObjects, {})) {
    if (object) object->Destroy();
  }
}

}  // namespace quorin
