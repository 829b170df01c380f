#pragma once

#include "engine/scene.h"

namespace quorin {

/// Decides where a player starts: on the chapter tree once the tutorial is done, else in its first
/// level. Meanwhile the screen has the colour with which that scene begins.
class IntroScene : public Component {
 public:
  using Component::Component;

 private:
  void OnFirstFrame() override { StartRoutine(Route()); }
  static Routine Route();
};

void BuildIntroScene(Scene& scene);

}  // namespace quorin
