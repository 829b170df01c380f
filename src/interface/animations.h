#pragma once

#include "interface/sk_action.h"

namespace quorin {

/// Lets the runner's node float up by 0.1 and back every four seconds, resting for a random time
/// below `longest_rest` before each rise, until the action `name` is removed. A node that is put
/// somewhere else meanwhile floats on from there.
void StartBobbing(SKActionBehaviour& runner, const std::string& name, float longest_rest = 0);

/// Rocks the runner's node quickly from side to side until the action `name` is removed.
void StartTrembling(SKActionBehaviour& runner, const std::string& name);

/// After a short wait turns `node` nearly edge-on, calls `show_other_face`, and turns it back.
Routine TurnOver(Node& node, std::function<void()> show_other_face);

/// Takes a value between 0 and 1 from `from` to `to`, the whole way in about 0.3 s, and hands it to
/// `apply` at once and then every frame. It ends in the frame in which it has applied `to`.
Routine Slide(float from, float to, std::function<void(float)> apply);

}  // namespace quorin
