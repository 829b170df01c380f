/*
 * Shows pages in a ring and sorts out what a pointer on them means. A press goes to the buttons
 * until a drag begins and cancels it; the drag then waits in `Begin` until one direction prevails,
 * and either turns pages or scrolls the current one. Release and hiding both end in
 * `FinishGesture`, which may start a snap to a whole page. `scroll_position_` may run past either
 * end of the ring; the bounded position and index wrap it.
 */
#include "interface/endless_scroll_node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "interface/node_helpers.h"

namespace quorin {
namespace {

constexpr char keyIndexAnimation[] = "animation";
constexpr float kSnapTime = 0.9f;
/// Pages a second. A faster release turns the page however short the drag was.
constexpr double kFlickSpeed = 0.3;
constexpr float kWheelStep = 0.3f;

// In the default rounding mode a half goes to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
int RoundHalfToEven(float value) { return static_cast<int>(std::lrint(value)); }

}  // namespace

EndlessScrollNode::EndlessScrollNode(Node& node)
    : Component(node), skaction_(node.Require<SKActionBehaviour>()) {
  node.Require<BoxCollider>();
}

void EndlessScrollNode::switchDragThresholdDown() {
  if (dispatcher) dispatcher->drag_threshold = pixelDragThresholdDown;
}

void EndlessScrollNode::switchDragThresholdUp() {
  if (dispatcher) dispatcher->drag_threshold = pixelDragThresholdUp;
}

void EndlessScrollNode::LoadPages(std::vector<PresentationNodeBase*> pages) {
  // Dropped before the pages change, because `dragged_page_` may point to an old page and is used
  // only during a vertical gesture.
  gesture_ = {};
  pages_ = std::move(pages);
  Layout();
}

void EndlessScrollNode::Layout() {
  const float position = boundedScrollPosition();
  const auto count = static_cast<float>(pages_.size());
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    PresentationNodeBase& page = *pages_[i];
    const float offset = position - i;
    // Of the three ways round the ring the shortest counts. With 5 pages at position 4.5, page 0
    // has 4.5, 9.5 and -0.5 to choose from and takes -0.5, so it follows page 4 directly.
    page.set_presentation(std::ranges::min({offset, offset + count, offset - count}, {},
                                           [](float way) { return std::abs(way); }));
    if (page.node().parent() != &node()) page.node().SetParent(node());
  }
}

void EndlessScrollNode::set_scrollPosition(float position) {
  scroll_position_ = position;
  // The pages are placed before the delegate hears of the scroll, so it finds them at the new
  // position.
  Layout();
  if (delegateNode) delegateNode->ScrollNodeDidScroll(*this);
}

void EndlessScrollNode::set_currentIndex(int index) {
  current_index_ = index;
  set_scrollPosition(index);
}

void EndlessScrollNode::SetCurrentIndex(int index, bool animated) {
  if (!animated) return set_currentIndex(index);
  skaction_.RemoveAllActions();
  // Names the target from the start of the snap, so a flick during it counts from there.
  current_index_ = index;
  // The start is taken at the first step, not when the action is made. From 1.4 to 2, alpha 0.5
  // gives 1.7, and alpha 1 gives exactly 2. The index may lie outside the ring: of 4 pages, going
  // from 3 to 4 moves on to page 0 without running back.
  const auto snap = [this, index, start = std::optional<float>()](float alpha) mutable {
    if (!start) start = scroll_position_;
    set_scrollPosition(index - (index - *start) * (1 - alpha));
  };
  skaction_.Run(SKAction::Animate(kSnapTime, snap), keyIndexAnimation);
}

float EndlessScrollNode::boundedScrollPosition() const {
  if (pages_.empty()) return 0;
  const auto count = static_cast<float>(pages_.size());
  // `fmod` keeps the sign, so with 4 pages -0.25 stays -0.25 and needs the count added to become
  // 3.75.
  const float rest = std::fmod(scroll_position_, count);
  return rest < 0 ? rest + count : rest;
}

int EndlessScrollNode::boundIndex() const {
  // Rounding can reach the count: 3.75 of 4 pages gives 4, which the modulo turns into page 0. The
  // lower bound of 1 avoids a division by zero without pages.
  return RoundHalfToEven(boundedScrollPosition()) % std::max<int>(pages_.size(), 1);
}

EndlessScrollNode::TransitionIndexes EndlessScrollNode::transitionIndexes() const {
  const int count = std::max<int>(pages_.size(), 1);
  const float position = boundedScrollPosition();
  // At 3.25 of 4 pages this is 3, 0 and 0.25. At a whole position both indexes are the same.
  return {static_cast<int>(position) % count, static_cast<int>(std::ceil(position)) % count,
          position - std::floor(position)};
}

std::vector<ButtonEvent*> EndlessScrollNode::GetVisibleButtonEvents() const {
  const PresentationNodeBase* const page = CurrentPage();
  return PressForwarder::Candidates(node(), page ? &page->node() : nullptr);
}

void EndlessScrollNode::OnPointerDown(const PointerEvent& pointer) {
  switchDragThresholdDown();
  const PresentationNodeBase* const page = CurrentPage();
  // Where the page shows no buttons under the pointer, its own are left out of the candidates.
  const bool reaches_page = page && page->ShowsButtonsAt(pointer.position);
  press_.Down(reaches_page ? GetVisibleButtonEvents() : PressForwarder::Candidates(node(), nullptr),
              pointer);
}

void EndlessScrollNode::OnPointerUp(const PointerEvent& pointer) { press_.Up(pointer); }

void EndlessScrollNode::OnDragBegin(const PointerEvent& pointer) {
  // Cancelled before the state is checked, so a press that turns into a drag cannot end as a tap.
  // A gesture already under way is not started again.
  press_.Cancel();
  if (state() != HVState::Enable) return;
  gesture_ = HVMovingState(NodeHelpers::Local(node(), pointer.position));
}

void EndlessScrollNode::OnScroll(const PointerEvent& pointer) {
  IMovablePresentationNode* const page = CurrentMovablePage();
  if (page) page->ScrollBy(-kWheelStep * pointer.scroll_delta.y);
}

// A hidden pager never hears of the release.
void EndlessScrollNode::OnDisable() {
  // `FinishGesture` reaches for the dragged page and the action runner, so it is left out during
  // destruction.
  if (destroyed()) return;
  press_.Cancel();
  FinishGesture();
}

void EndlessScrollNode::PanChanged(const PointerEvent& pointer) {
  // Updated before the switch, since `BeginPanChanged` compares the distances covered so far.
  gesture_.SetCurrent(NodeHelpers::Local(node(), pointer.position));
  switch (state()) {
    case HVState::Enable: return;
    case HVState::Begin: return BeginPanChanged();
    case HVState::Horizontal: return HorizoptalPanChanged();
    case HVState::Vertical: return VerticalPanChanged();
  }
}

void EndlessScrollNode::BeginPanChanged() {
  for (PresentationNodeBase* const page : pages_) {
    if (auto* const movable = dynamic_cast<IMovablePresentationNode*>(page)) {
      movable->StopDeceleration();
    }
  }
  const float across = std::abs(gesture_.translation().x);
  const float along = std::abs(gesture_.translation().y);
  // A tie, a sideways drag with fewer than two pages, or an upright one on a page that cannot move
  // leaves the gesture in `Begin`, and the next move decides again.
  if (across > along && pages_.size() >= 2) {
    // A snap still running would go on setting the position against the finger.
    skaction_.RemoveAction(keyIndexAnimation);
    gesture_.TurnHorizontal(scroll_position_);
  } else if (along > across && CurrentMovablePage()) {
    // Remembered so that the release reaches the page on which the drag began, whichever is
    // current by then.
    dragged_page_ = CurrentMovablePage();
    gesture_.TurnVertical(*dragged_page_);
    VerticalPanChanged();
  }
}

void EndlessScrollNode::PanEnded(const PointerEvent& pointer) {
  gesture_.SetCurrent(NodeHelpers::Local(node(), pointer.position));
  FinishGesture();
  switchDragThresholdUp();
}

void EndlessScrollNode::FinishGesture() {
  if (state() == HVState::Vertical) gesture_.Release(*dragged_page_);
  if (state() == HVState::Horizontal) {
    const float speed = InPages(gesture_.velocity().x);
    const int flicked_to = current_index_ + (speed < 0 ? 1 : -1);
    // A slow release settles on the page nearest to the dragged position, a quick one moves a
    // single page from `current_index_`. On pages 4 units wide, 1 unit a second is 0.25 pages and
    // slow, 1.5 is 0.375 and quick.
    SetCurrentIndex(std::abs(speed) < kFlickSpeed ? RoundHalfToEven(DraggedPosition()) : flicked_to,
                    /*animated=*/true);
  }
  // Cleared last, as the speed and the dragged position are read from it above.
  gesture_ = {};
}

float EndlessScrollNode::InPages(float length) const {
  // Without a width the speed comes out as 0, so a release then counts as slow.
  return pageWidth() > 0 ? length / pageWidth() : 0;
}

float EndlessScrollNode::DraggedPosition() const {
  return gesture_.startScrollPosition() + InPages(gesture_.translation().x);
}

PresentationNodeBase* EndlessScrollNode::CurrentPage() const {
  return pages_.empty() ? nullptr : pages_[boundIndex()];
}

IMovablePresentationNode* EndlessScrollNode::CurrentMovablePage() const {
  // The cast gives null both for a page that cannot move and when there is no page.
  return dynamic_cast<IMovablePresentationNode*>(CurrentPage());
}

}  // namespace quorin
