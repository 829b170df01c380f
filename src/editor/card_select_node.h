#pragma once

#include "editor/path_list_node.h"
#include "interface/scrolling_page.h"

namespace quorin {

/// The palette: the cards on offer, scrolling between two lines. As a pager's only page it stays
/// where the pager is.
class CardSelectNode : public ScrollingPage {
 public:
  explicit CardSelectNode(Node& node);

  /// Its size as a fraction of the visible size. Takes effect with the next `Layout`.
  Vec2 sizeRatio{0.33f, 0.9f};

  void LoadLevels(std::vector<Card> levels, PathListNode::Action action);
  /// Offers only the cards of `form`, or all of them. A change scrolls back to the top.
  void Filter(std::optional<Card::Form> form);
  /// Gives `scheme` to the frame and to the cells.
  void Redraw(const ColorScheme& scheme);

  void Layout() override;

 private:
  Vec2 ContentSize() const override { return list_node_.table.getContentSize(); }
  void DidScroll() override { list_node_.table.set_contentOffset(scrollPosition()); }

  void AddShape();

  PathListNode& list_node_;
};

}  // namespace quorin
