#pragma once

#include "catalogue/chapter.h"
#include "interface/insets.h"
#include "interface/scrolling_page.h"

namespace quorin {

class MapListNode;
class ScrollIndicator;

/// One chapter's page: its emblem in a band at the top, a thin band at the bottom, and its levels
/// scrolling between them. The levels are built when the page first comes into view.
class ChapterNode : public ScrollingPage {
 public:
  static constexpr float kBottomBand = 0.5f;

  ChapterNode(Node& node, const Chapter& chapter);

  // Whoever changes these also calls `Layout`.

  /// From the page's edges to its window.
  Insets insets{.top = 1.66f, .bottom = kBottomBand};
  /// The page's size and its centre, in fractions of the visible size.
  Vec2 sizeRatio{1, 1};
  Vec2 anchorPoint{0, 0};

  bool drawAsterism = true;

  const Chapter& chapter() const { return chapter_; }
  const ColorScheme& scheme() const;

  void LoadChapter(const Chapter& chapter);
  /// Redraws only if a size has changed; a swipe merely moves the page.
  void Layout() override;

 private:
  // Late, so that a page which the pager has just moved in is never seen empty.
  void OnLateFrame() override;

  Vec2 ContentSize() const override;
  void DidScroll() override;

  void AddShape();
  void UpdateScrollData();

  MapListNode& list_node_;
  ScrollIndicator& scroll_indicator_;
  Chapter chapter_;
  Vec2 size_{0};
};

}  // namespace quorin
