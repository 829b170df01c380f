#pragma once

#include <vector>

#include "interface/page_indicator.h"
#include "interface/scene_kit.h"

namespace quorin {

class ChapterNode;

/// The chapters as pages to swipe through. It opens at the stored chapter, and stores whichever
/// page is nearest.
class ChaptersScene : public Component, public IEndlessScrollNode {
 public:
  struct Views {
    EndlessScrollNode& scrollNode;
    PageIndicator& pageIndicator;
    ButtonShaper& treeButton;
    ButtonShaper& nextButton;
    ButtonShaper& prevButton;
  };

  /// Binds the pager and the buttons.
  ChaptersScene(Node& node, Views views);

  void TreeTap();
  void NextTap() { TurnPage(1); }
  void PrevTap() { TurnPage(-1); }

  void ScrollNodeDidScroll(EndlessScrollNode&) override;

 private:
  /// What the pages leave free for the tree button.
  struct Margins {
    float top = 1;
    float side = 1;
  };

  void OnFirstFrame() override;
  void OnFrame(float) override { AutoResize(); }

  void TurnPage(int by);
  Margins GetInsets() const;
  void AutoResize();
  void Layout();
  void UpdateSheme();
  void UpdatePageIndicator();

  Views views_;
  std::vector<ChapterNode*> pages_;
  VisibleSizeWatcher screen_;
};

void BuildChaptersScene(Scene& scene);

}  // namespace quorin
