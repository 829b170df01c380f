#pragma once

#include "gameplay/model.h"

namespace quorin {

/// Makes one move as the board and the tray do.
inline void Play(Model& model, Identifier id, Card::Transformation step) {
  if (step.isVisibility()) return model.setVisible(step.Bool(), id);
  const Card card = model.PerformTransformation(step, id).value();
  model.FindSprite(id)->set_transform(model.AffineTransformFor(card));
}

inline void PlaySolution(Model& model) {
  for (const auto& [id, steps] : model.level().restoreTransformationForQR()) {
    for (const Card::Transformation step : steps) Play(model, id, step);
  }
}

/// Runs every animation to its end.
inline void Settle(Model& model) {
  for (int frame = 0; frame < 3; ++frame) model.UpdateDeltaTime(0.25f);
}

/// The verdict on the board once it is at rest.
inline bool IsSolved(Model& model) {
  Settle(model);
  model.CheckMapCompletness(model.diffDetector().lastTime() + 1);
  return model.completed();
}

}  // namespace quorin
