/*
 * Builds and runs a pager of colour-vision modes that lies one visible height below the scene and
 * comes into view by moving the camera. Opening puts the pager on the stored mode before the slide
 * starts. From then on scrolling drives the rest: a scroll callback stores the mode of the nearest
 * page, then blends the colours around the centre and paints them on the button, dots, preview and
 * outlines. `presentation_` links the slides with the layout, so a resize in the middle of a slide
 * keeps the progress made.
 */
#include "scenes/common/sight_node.h"

#include <algorithm>

#include "base/list_extensions.h"
#include "drawing/shape_extension.h"
#include "interface/animations.h"
#include "interface/page_indicator.h"
#include "interface/scene_kit.h"
#include "outlines/eye.h"
#include "scenes/common/sight_page_node.h"
#include "scenes/common/sight_triades.h"
#include "services/my_settings.h"
#include "services/sfx.h"

namespace quorin {
namespace {

constexpr int kEyeOrder = 100;
constexpr int kPageOrder = 111;

// This is a fraction of the visible height, while the next two are distances in world units from
// the bottom and top edges.
constexpr float kPreviewOfHeight = 0.33f;
constexpr float kDotsAboveBottom = 0.33f;
constexpr float kEyeBelowTop = 1.6f;
constexpr float kEyeWidth = 1;
constexpr float kEyeThickness = 0.05f;
/// The line on each side of the eye runs from this far off the centre to this near the edge.
constexpr float kLineStart = 0.75f;
constexpr float kLineMargin = 0.5f;

}  // namespace

// `UpdateSheme` comes last because it reads the loaded pages and recolours the outlines that
// `Layout` draws.
SightNode::SightNode(Node& node)
    : Component(node),
      scroll_node_(AddScreenPager(node, "SightPager")),
      page_indicator_(node.AddChild("PageIndicator").Add<PageIndicator>()),
      preview_(node.AddChild("SightTriades").Add<SightTriades>(kPageOrder)),
      outlines_(node.AddChild("Outlines")),
      close_button_(AddPinnedButton(node, "CloseButton", ShapeName::close, Edge::kTopRight, [this] {
        TapFx();
        Close();
      })) {
  for (const Sight& sight : Sight::list()) {
    Node& page = scroll_node_.node().AddChild("SightNode_" + std::to_string(pages_.size()));
    pages_.push_back(&page.Add<SightPageNode>(sight, kPageOrder));
  }
  scroll_node_.LoadPages({pages_.begin(), pages_.end()});
  scroll_node_.delegateNode = this;
  page_indicator_.setPages(static_cast<int>(pages_.size()));
  close_button_.node().set_active(false);
  ShowTitles(false);
  Layout();
  UpdateSheme();
}

// A slide under way is stopped and the new one sets out from the `presentation_` it had reached,
// so reopening at 0.4 runs from 0.4 to 1.
void SightNode::Open() {
  LoadSettingsSight();
  StopAllRoutines();
  StartRoutine(Opening());
}

void SightNode::Close() {
  StopAllRoutines();
  StartRoutine(Closing());
}

void SightNode::TapFx() { Sfx::ButtonTap(); }

Routine SightNode::Opening() {
  close_button_.node().set_active(false);
  ShowTitles(true);
  preview_.isPlaying = true;
  co_await SlideTo(1);
  close_button_.node().set_active(true);
}

Routine SightNode::Closing() {
  close_button_.node().set_active(false);
  preview_.isPlaying = false;
  co_await SlideTo(0);
  // Hidden only after the slide, as the titles would otherwise vanish while still in view.
  ShowTitles(false);
}

Routine SightNode::SlideTo(float presentation) {
  return Slide(presentation_, presentation, [this](float reached) {
    presentation_ = reached;
    PlaceCamera();
  });
}

void SightNode::ShowTitles(bool shown) {
  for (SightPageNode* page : pages_) page->title().node().set_active(shown);
}

// `Looped` wraps the index, so on page 0 the neighbour -1 stands for the last mode. The pager gets
// the unwrapped index and thus turns one step in that direction. A mode on neither side is
// ignored.
void SightNode::ScrollTo(const Sight& sight, bool animated) {
  const int current = scroll_node_.currentIndex();
  for (const int neighbour : {current - 1, current + 1}) {
    if (ListExtensions::Looped(Sight::list(), neighbour) == sight) {
      return scroll_node_.SetCurrentIndex(neighbour, animated);
    }
  }
}

void SightNode::LoadSettingsSight() {
  // A turn left over from the last visit would carry the pager away again.
  scroll_node_.node().Require<SKActionBehaviour>().RemoveAllActions();
  // The position in `pages_` follows `Sight::list()`, so the stored mode has to be in that list.
  const auto stored = std::ranges::find(pages_, MySettings::sight(), &SightPageNode::sight);
  scroll_node_.SetCurrentIndex(static_cast<int>(stored - pages_.begin()), false);
}

void SightNode::ScrollNodeDidScroll(EndlessScrollNode&) {
  // In this order, as the scene answers a new sight by recolouring every button, ours included.
  UpdatePageIndicator();
  UpdateSheme();
}

void SightNode::UpdatePageIndicator() {
  const int nearest = scroll_node_.boundIndex();
  // Scroll callbacks come far more often than page changes; without this check each of them would
  // store the mode again.
  if (nearest == page_indicator_.currentPage()) return;
  page_indicator_.setCurrent(nearest);
  MySettings::set_sight(pages_[nearest]->sight());
}

void SightNode::UpdateSheme() {
  // A mode without colours falls back to the public `scheme`. Between pages 1 and 2 with an alpha
  // of 0.25, the blend lies a quarter of the way from the first scheme to the second.
  const auto scheme_of = [this](int page) { return pages_[page]->sight().scheme.value_or(scheme); };
  const auto [a, b, alpha] = scroll_node_.transitionIndexes();
  SetScheme(ColorScheme::Lerp(scheme_of(a), scheme_of(b), alpha));
}

void SightNode::SetScheme(const ColorScheme& blend) {
  // Kept so that outlines rebuilt after a resize get the blend now on show.
  current_scheme_ = blend;
  close_button_.setScheme(blend);
  page_indicator_.setScheme(blend);
  ShapeExtension::FillShapes(preview_.node(), blend.outlineColor);
  ShapeExtension::FillShapes(scroll_node_.node(), blend.outlineColor);
  ShapeExtension::StrokeShapes(outlines_, blend.outlineColor);
  NodeHelpers::tintChildrenText(scroll_node_.node(), blend.backgroundColor);
}

void SightNode::AutoResize() {
  if (screen_.Changed()) Layout();
}

void SightNode::Layout() {
  const float height = camera().VisibleSize().y;
  node().position = {0, -height, 0};
  PlaceCamera();
  preview_.set_d(kPreviewOfHeight * height);
  page_indicator_.node().position.y = kDotsAboveBottom - height / 2;
  outlines_.position.y = height / 2 - kEyeBelowTop;
  scroll_node_.Layout();
  UpdateOUtlines();
}

void SightNode::PlaceCamera() {
  camera().node().position.y = -camera().VisibleSize().y * presentation_;
}

void SightNode::UpdateOUtlines() {
  outlines_.DestroyChildren();
  const Color color = current_scheme_.outlineColor;
  ShapeExtension::AddPolylines(outlines_, Pathes::EyeShtamp(kEyeWidth, {}, 0), color, kEyeThickness,
                               kEyeOrder);
  // The side lines depend on the screen's width, hence the rebuild: at a width of 10 they run from
  // 0.75 to 4.5 on either side.
  const float line_end = camera().VisibleSize().x / 2 - kLineMargin;
  for (const float side : {-1.0f, 1.0f}) {
    ShapeExtension::AddPolyline(outlines_, {{side * line_end, 0}, {side * kLineStart, 0}}, color,
                                kEyeThickness, kEyeOrder, 1, false);
  }
}

SightNode& AddSightChooser(Scene& scene) { return scene.Add("SightNode").Add<SightNode>(); }

}  // namespace quorin
