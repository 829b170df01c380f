#pragma once

#include "catalogue/chapter.h"
#include "engine/scene.h"
#include "interface/node_helpers.h"

namespace quorin {

/// Introduces `Scenes::chapter`: a wall of its pictures, slowly turning, is swallowed as the
/// chapter's shape shrinks to nothing; the shape then grows into the board of the first level.
class InterChapterScene : public Component {
 public:
  explicit InterChapterScene(Node& node);

  /// About the length of the whole, and the time in which a tile turns by one radian.
  float waitSeconds = 2;

 private:
  void OnFirstFrame() override;
  void OnFrame(float delta_time) override;

  void AddTiles();
  void RunMask();

  Chapter chapter_;
  ColorScheme scheme_;
  Node& container_;
  Node& mask_;
  float elapsed_ = 0;
  VisibleSizeWatcher screen_;
};

void BuildInterChapterScene(Scene& scene);

}  // namespace quorin
