/*
 * Draws the line between two chapters and styles it by whether the chapter at its end is unlocked.
 * `Setup` fixes the chapters and ends; `Resetup` can then be called alone to pick up a changed
 * lock.
 */
#include "scenes/menus/chapter_line.h"

#include "services/records.h"

namespace quorin {
namespace {

/// Above the stars, below the buttons.
constexpr int kOrder = 1;
constexpr float kThickness = 0.05f;
constexpr Dashes kDots{.size = 0.05f, .spacing = 0.075f};

}  // namespace

ChapterLine::ChapterLine(Node& node, const ColorScheme& scheme)
    : Component(node), scheme_(scheme), line_(node.Add<Line>()) {
  line_.sorting_order = kOrder;
  line_.set_thickness(kThickness);
}

void ChapterLine::Setup(Chapter a, Chapter b, Vec2 start, Vec2 end) {
  chapter_ = std::move(a);
  end_chapter_ = std::move(b);
  start_ = start;
  end_ = end;
  // The node sits at the start, so the line's ends are relative: from (1, 2) to (4, 6) it runs
  // from 0 to (3, 4).
  node().position = Vec3(start, 0);
  Resetup();
}

void ChapterLine::Resetup() {
  const bool open = Records::Instance()->IsUnlocked(end_chapter_);
  line_.SetEnds(Vec3(0), Vec3(length(), 0));
  line_.set_dashes(open ? std::nullopt : std::optional(kDots));
  line_.color =
      open ? scheme_.outlineColor : Lerp(scheme_.backgroundColor, scheme_.outlineColor, 0.5f);
}

}  // namespace quorin
