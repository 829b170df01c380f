#pragma once

namespace quorin {

/// What the back key needs of the play scene's controller, a component on the node `kNodeName`.
class PlayController {
 public:
  static constexpr const char* kNodeName = "SceneLogic";

  virtual ~PlayController() = default;

  virtual bool IsTutorial() const = 0;
  /// Whether the pause strip is shown.
  virtual bool IsPaused() const = 0;

  virtual void PauseTap() = 0;
  /// Leaves the level.
  virtual void LevelpackTap() = 0;
};

}  // namespace quorin
