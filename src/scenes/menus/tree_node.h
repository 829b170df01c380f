#pragma once

#include <vector>

#include "catalogue/chapter.h"
#include "engine/node.h"

namespace quorin {

class ChapterButton;
class GEvent;

/// The chapters as round buttons joined by lines, hanging down from the node. It shows the progress
/// as it was when it was built.
class TreeNode : public Component {
 public:
  static constexpr float cardDiameter = 2;

  /// `onChapterChanged` is raised with the `Chapter` that is being entered.
  TreeNode(Node& node, const ColorScheme& scheme, GEvent& onChapterChanged);

  void TapChapter(const Chapter& chapter);

  /// From the centre of the highest button to that of the lowest.
  float GetHeight() const;

 private:
  void Add(Vec2 pos, const Chapter& chapter, float diameter);
  void AddLine(const Chapter& chapter, const Chapter& endChapter);

  ColorScheme scheme_;
  GEvent& on_chapter_changed_;
  std::vector<ChapterButton*> buttons_;
};

}  // namespace quorin
