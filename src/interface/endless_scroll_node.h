#pragma once

#include <vector>

#include "engine/input.h"
#include "interface/gesture.h"
#include "interface/press_forwarder.h"
#include "interface/sk_action.h"

namespace quorin {

class EndlessScrollNode;

class IEndlessScrollNode {
 public:
  /// After every change of the pager's scroll position.
  virtual void ScrollNodeDidScroll(EndlessScrollNode& pager) = 0;

 protected:
  ~IEndlessScrollNode() = default;
};

/// Pages side by side, the first again after the last. Each drag moves either the pages sideways or
/// the current page's content up and down. Buttons on a page get their presses through the pager.
class EndlessScrollNode : public Component, public PointerHandler {
 public:
  /// The pages on either side of the scroll position, and how far it is from A to B.
  struct TransitionIndexes {
    int indexA = 0;
    int indexB = 0;
    float alpha = 0;
  };

  /// Adds its collider and its action runner.
  explicit EndlessScrollNode(Node& node);

  IEndlessScrollNode* delegateNode = nullptr;

  /// When set, its drag threshold follows the two below: at a press, and at the end of a drag.
  Input* dispatcher = nullptr;
  int pixelDragThresholdDown = 1;
  int pixelDragThresholdUp = 1;
  void switchDragThresholdDown();
  void switchDragThresholdUp();

  const std::vector<PresentationNodeBase*>& pages() const { return pages_; }
  void LoadPages(std::vector<PresentationNodeBase*> pages);
  /// Makes every page a child and tells it its presentation.
  void Layout();

  /// The area that takes the pointer. A drag across its width turns one page.
  void SetSize(Vec2 size) { node().set_size(size); }
  float pageWidth() const { return node().size().x; }

  /// In pages. Neither this nor `currentIndex` wraps around.
  float scrollPosition() const { return scroll_position_; }
  void set_scrollPosition(float position);
  /// The page last asked for.
  int currentIndex() const { return current_index_; }
  void set_currentIndex(int index);
  void SetCurrentIndex(int index, bool animated);

  /// The scroll position, wrapped into the pages.
  float boundedScrollPosition() const;
  /// The page nearest to the centre.
  int boundIndex() const;
  TransitionIndexes transitionIndexes() const;

  HVState state() const { return gesture_.type(); }
  std::vector<ButtonEvent*> GetVisibleButtonEvents() const;

 private:
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  void OnDragBegin(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override { PanChanged(pointer); }
  void OnDragEnd(const PointerEvent& pointer) override { PanEnded(pointer); }
  void OnScroll(const PointerEvent& pointer) override;
  void OnDisable() override;

  void PanChanged(const PointerEvent& pointer);
  void BeginPanChanged();
  void HorizoptalPanChanged() { set_scrollPosition(DraggedPosition()); }
  void VerticalPanChanged() { gesture_.Drag(*dragged_page_); }
  void PanEnded(const PointerEvent& pointer);
  void FinishGesture();

  float InPages(float length) const;
  float DraggedPosition() const;
  PresentationNodeBase* CurrentPage() const;
  IMovablePresentationNode* CurrentMovablePage() const;

  SKActionBehaviour& skaction_;
  std::vector<PresentationNodeBase*> pages_;
  int current_index_ = 0;
  float scroll_position_ = 0;
  HVMovingState gesture_;
  /// Set while the gesture is vertical.
  IMovablePresentationNode* dragged_page_ = nullptr;
  PressForwarder press_;
};

}  // namespace quorin
