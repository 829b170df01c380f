#pragma once

// A drawn frame should cost at most 2 times the empty one in play, and 2.5 times in any scene. The
// game's own work should stay under 1 ms as a rule, and under 16 ms in its slowest frame unless
// that frame makes a card image.

namespace quorin {

void AddEngineScenarios();
void AddPlayScenarios();
void AddMenuScenarios();
void AddEditorScenarios();

}  // namespace quorin
