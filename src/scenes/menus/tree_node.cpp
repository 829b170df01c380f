/*
 * Lays out a button for each chapter that has a position, and lines to the chapters that follow
 * it. A tap on an unlocked button announces the chapter, marks it as selected, saves the choice
 * and loads the next scene. Positions are counted in button diameters and multiplied by
 * `cardDiameter` on the way to the nodes.
 */
#include "scenes/menus/tree_node.h"

#include "catalogue/the_game.h"
#include "scenes/menus/chapter_button.h"
#include "scenes/menus/chapter_line.h"
#include "scenes/menus/medal.h"
#include "services/g_event.h"
#include "services/my_settings.h"
#include "services/records.h"
#include "services/scenes.h"
#include "services/sfx.h"

namespace quorin {

TreeNode::TreeNode(Node& node, const ColorScheme& scheme, GEvent& onChapterChanged)
    : Component(node), scheme_(scheme), on_chapter_changed_(onChapterChanged) {
  for (const auto& [chapter, position] : TheGame::treePositions()) {
    Add(position * cardDiameter, chapter, cardDiameter);
    if (const auto* ends = TheGame::tree().Find(chapter)) {
      for (const Chapter& end : *ends) AddLine(chapter, end);
    }
  }
}

void TreeNode::Add(Vec2 pos, const Chapter& chapter, float diameter) {
  auto& button =
      node().AddChild("Chapter_" + chapter.value, pos).Add<ChapterButton>(chapter, diameter);
  // `unlocked` is read once, when the button is built, so a chapter unlocked later needs a new
  // tree. The chapter is copied, as the listener outlives the parameter.
  button.events().tapAction.AddListener([this, chapter, unlocked = button.IsUnlocked()] {
    unlocked ? TapChapter(chapter) : Sfx::Play(SFX::locked);
  });
  buttons_.push_back(&button);
}

void TreeNode::AddLine(const Chapter& chapter, const Chapter& endChapter) {
  const Vec2* const start = TheGame::treePositions().Find(chapter);
  const Vec2* const end = TheGame::treePositions().Find(endChapter);
  // Both ends need a position; a link to a chapter without one is left out.
  if (!start || !end) return;
  node()
      .AddChild("Line_" + chapter.value + "_" + endChapter.value)
      .Add<ChapterLine>(scheme_)
      .Setup(chapter, endChapter, *start * cardDiameter, *end * cardDiameter);
}

void TreeNode::TapChapter(const Chapter& chapter) {
  Sfx::ButtonTap();
  // The hearts and the editor leave before the event is raised, so they change neither the
  // selection nor the saved chapter.
  if (IsHeart(chapter)) return Scenes::LoadWhishlist();
  if (chapter == Chapter::editor) return Scenes::LoadEditorChapter();

  on_chapter_changed_.Raise(*this, chapter);
  for (ChapterButton* button : buttons_) {
    button->selected = button->chapter() == chapter;
    button->SelectedChanged();
  }
  MySettings::SaveChaptersIndex(chapter);
  // A chapter with at least one solve opens its list directly; one without goes through
  // `LoadChapterInter`.
  if (Records::Instance()->Solves(chapter) > 0) return Scenes::LoadChapters();
  Scenes::LoadChapterInter(chapter);
}

// Both extremes start at 0, so the node's own origin always counts. With positions from 0 down to
// -4 the height is 4 * 2 = 8.
float TreeNode::GetHeight() const {
  float top = 0;
  float bottom = 0;
  for (const auto& [chapter, position] : TheGame::treePositions()) {
    top = std::max(top, position.y);
    bottom = std::min(bottom, position.y);
  }
  return (top - bottom) * cardDiameter;
}

}  // namespace quorin
