/*
 * Runs the screen on which the chapters are paged through sideways. The builder creates the views
 * first and hands them to the component, which adds one page per chapter on its first frame and
 * opens the stored one. Buttons only ask the pager to turn; its scroll callback then recolours the
 * controls and, once another page is nearest, moves the dots and stores the index.
 */
#include "scenes/menus/chapters_scene.h"

#include <cmath>

#include "catalogue/the_game.h"
#include "scenes/menus/chapter_node.h"
#include "services/my_settings.h"
#include "services/scenes.h"
#include "services/sfx.h"

namespace quorin {

ChaptersScene::ChaptersScene(Node& node, Views views) : Component(node), views_(views) {
  views.scrollNode.delegateNode = this;
  views.treeButton.events().tapAction.AddListener([this] { TreeTap(); });
  views.nextButton.events().tapAction.AddListener([this] { NextTap(); });
  views.prevButton.events().tapAction.AddListener([this] { PrevTap(); });
}

void ChaptersScene::TreeTap() {
  Sfx::ButtonTap();
  Scenes::LoadTree();
}

void ChaptersScene::ScrollNodeDidScroll(EndlessScrollNode&) {
  UpdateSheme();
  UpdatePageIndicator();
}

void ChaptersScene::OnFirstFrame() {
  EndlessScrollNode& pager = views_.scrollNode;
  for (const Chapter& chapter : TheGame::chapters()) {
    Node& page = pager.node().AddChild("ChapterNode_" + std::to_string(pages_.size()));
    pages_.push_back(&page.Add<ChapterNode>(chapter));
  }
  pager.LoadPages({pages_.begin(), pages_.end()});
  // The pages should have their insets and places before one of them is made current.
  AutoResize();

  // The stored index is divided by this count, so the game needs at least one chapter.
  const int count = static_cast<int>(pages_.size());
  views_.pageIndicator.setPages(count);
  // Wrapped here already: a float could not hold the position of a page far out.
  pager.SetCurrentIndex(MySettings::LoadChaptersIndex() % count, /*animated=*/false);
}

void ChaptersScene::TurnPage(int by) {
  Sfx::ButtonTap();
  // The index goes to the pager unwrapped, so a step past the last chapter carries on in the same
  // direction.
  views_.scrollNode.SetCurrentIndex(views_.scrollNode.currentIndex() + by, /*animated=*/true);
}

ChaptersScene::Margins ChaptersScene::GetInsets() const {
  const auto* const pin = views_.treeButton.node().Get<InsetPosition>();
  if (!pin || !pin->enabled()) return {};
  const float d = 2 * views_.treeButton.r();
  // The pin's offsets count in button diameters. With offsets of 0.7 and a diameter of 1.2 the top
  // band is 1.68 high, twice the offset, which centres the button in it; the side inset is 0.24,
  // the gap left beside the button.
  return {2 * std::abs(pin->space.y) * d, (std::abs(pin->space.x) - 0.5f) * d};
}

void ChaptersScene::AutoResize() {
  if (screen_.Changed()) Layout();
}

void ChaptersScene::Layout() {
  const auto [top, side] = GetInsets();
  for (ChapterNode* const page : pages_) {
    page->insets.top = top;
    page->insets.left = page->insets.right = side;
  }
  // Comes after the loop, as the pages take up changed insets only when they are laid out.
  views_.scrollNode.Layout();
}

void ChaptersScene::UpdateSheme() {
  const auto [a, b, alpha] = views_.scrollNode.transitionIndexes();
  // Each page's scheme already takes the player's sight into account, so the blend needs no
  // further adjustment.
  const ColorScheme scheme = ColorScheme::Lerp(pages_[a]->scheme(), pages_[b]->scheme(), alpha);
  for (ButtonShaper* const button : {&views_.treeButton, &views_.nextButton, &views_.prevButton}) {
    button->setScheme(scheme);
  }
  views_.pageIndicator.setScheme(scheme);
}

void ChaptersScene::UpdatePageIndicator() {
  const int nearest = views_.scrollNode.boundIndex();
  // Saves the index only when the nearest page changes, not on every scroll callback.
  if (nearest == views_.pageIndicator.currentPage()) return;
  views_.pageIndicator.setCurrent(nearest);
  MySettings::SaveChaptersIndex(nearest);
}

void BuildChaptersScene(Scene& scene) {
  StartScene(scene);
  Node& root = scene.root();
  EndlessScrollNode& pager = AddScreenPager(root, "ScrollNode");

  Node& dots = scene.Add("PageIndicator");
  // As high as a page's bottom band, so that the dots lie within it.
  dots.set_size({0, ChapterNode::kBottomBand});
  dots.Add<InsetPosition>(Vec2(0, -0.5f), Vec2(0, 0.5f));

  const ChaptersScene::Views views{
      pager,
      dots.Add<PageIndicator>(),
      AddPinnedButton(root, "TreeButton", ShapeName::tree, Edge::kTopLeft),
      AddPinnedButton(root, "NextButton", ShapeName::next, Edge::kRight),
      AddPinnedButton(root, "PrevButton", ShapeName::prev, Edge::kLeft),
  };
  scene.Add("ChaptersScene").Add<ChaptersScene>(views);
}

}  // namespace quorin
