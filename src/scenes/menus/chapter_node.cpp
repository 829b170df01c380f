/*
 * Shows one chapter's levels in a scrolling window between two bands painted over the list.
 * Loading a chapter sets the list's colours and levels but only marks it for an update; the cells
 * are built in a late frame once the page is in view. Layout sizes the window and the table, and
 * scrolling passes its position on to both the table and the scroll bar.
 */
#include "scenes/menus/chapter_node.h"

#include <cmath>
#include <utility>

#include "drawing/shape_extension.h"
#include "interface/node_helpers.h"
#include "interface/scroll_indicator.h"
#include "outlines/primitives.h"
#include "scenes/menus/map_list_node.h"
#include "services/my_settings.h"

namespace quorin {
namespace {

// The cells lie between the page and its bands.
constexpr int kPageOrder = -1;
constexpr int kBandOrder = 10;
constexpr int kOnBandOrder = 11;

constexpr float kSeparatorWidth = 0.025f;
/// The size at which an emblem is cut; it is then scaled to half the height of its band.
constexpr float kEmblemSize = 100;
constexpr float kScrollBarFade = 0.7f;

}  // namespace

ChapterNode::ChapterNode(Node& node, const Chapter& chapter)
    : ScrollingPage(node),
      list_node_(content().Add<MapListNode>()),
      scroll_indicator_(viewPort().AddChild("ScrollIndicator").Add<ScrollIndicator>()) {
  LoadChapter(chapter);
}

const ColorScheme& ChapterNode::scheme() const { return list_node_.scheme; }

void ChapterNode::LoadChapter(const Chapter& chapter) {
  chapter_ = chapter;
  list_node_.scheme = MySettings::SightSchemeOr(chapter.scheme());
  list_node_.SetLevels(chapter.mapNames(), chapter);
  list_node_.needUpdate = true;
  Layout();
  // `Layout` redraws only after a change of size, so a new chapter on a page of the same size
  // needs this call to get its colours and emblem.
  AddShape();
}

void ChapterNode::Layout() {
  const Vec2 visible = NodeHelpers::myOrthographicSize();
  const Vec2 size = visible * sizeRatio;
  node().position = Vec3(visible * anchorPoint - Vec2(size.x * presentation(), 0), 0);

  const Vec2 window = size - insets.hw();
  // Has to run before the early return below, since the insets can change the window while the
  // page's size stays the same. At a page height of 10 and a top inset of 1.66 the window's upper
  // edge is at 3.34.
  const bool window_changed = SetWindow(window, size.y / 2 - insets.top);
  if (std::exchange(size_, size) == size && !window_changed) return;

  list_node_.table.set_size(window);
  scroll_indicator_.node().position = {window.x / 2 + scroll_indicator_.fullDiameter(),
                                       -window.y / 2, 0};
  UpdateScrollData();
  AddShape();
}

void ChapterNode::OnLateFrame() {
  const bool in_view = std::abs(presentation()) < 1;
  // The order of the two tests matters: out of view the flag is not touched, so the update waits
  // until the page comes in.
  if (!in_view || !std::exchange(list_node_.needUpdate, false)) return;
  list_node_.Reload();
  UpdateScrollData();
}

Vec2 ChapterNode::ContentSize() const { return list_node_.table.getContentSize(); }

void ChapterNode::DidScroll() {
  UpdateScrollData();
  list_node_.table.set_contentOffset(scrollPosition());
}

void ChapterNode::AddShape() {
  using namespace ShapeExtension;
  Node& canvas = drawContainer();
  const Color paper = scheme().backgroundColor;
  const Color ink = scheme().outlineColor;
  const float left = insets.left - size_.x / 2;
  const float right = size_.x / 2 - insets.right;
  const float top = size_.y / 2;
  // `inner` is the edge towards the levels and carries the separator. The paper fill hides cells
  // that reach past the window.
  const auto add_band = [&](float inner, float outer) {
    AddFastPolygone(canvas, {{left, inner}, {right, inner}, {right, outer}, {left, outer}}, paper,
                    kBandOrder);
    AddPolyline(canvas, {{left, inner}, {right, inner}}, ink, kSeparatorWidth, kOnBandOrder, 1,
                /*closed=*/false);
  };

  canvas.DestroyChildren();
  AddFastPolygone(canvas, Pathes::ToVector2(Pathes::Rect(size_)), paper, kPageOrder);
  add_band(top - insets.top, top);
  // With a height of 10 and a bottom inset of 0.5 this band runs from -4.5 to -5.
  add_band(insets.bottom - top, -top);
  if (drawAsterism) {
    // Centred in the top band: an inset of 1.66 gives a scale of 0.0083, which brings the cut size
    // of 100 down to 0.83.
    AddPolyMap(canvas.AddChild("Emblem", {0, top - insets.top / 2}),
               chapter_.AsterismXor(kEmblemSize), ink, kOnBandOrder, insets.top / 2 / kEmblemSize);
  }
}

void ChapterNode::UpdateScrollData() {
  scroll_indicator_.shapeNode().color =
      Lerp(scheme().outlineColor, scheme().backgroundColor, kScrollBarFade);
  scroll_indicator_.height = viewPortSize().y;
  scroll_indicator_.contentHeight = ContentSize().y;
  scroll_indicator_.contentPosition = scrollPosition().y;
  scroll_indicator_.updatePath();
}

}  // namespace quorin
