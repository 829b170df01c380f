/*
 * Queues pointer and key reports as they come in and replays them to the scene's nodes once a
 * frame. Deliver applies the reports in order, which updates the current press in hold_ and the
 * hovering position in cursor_, and then derives drag and hover events from that state. Nodes are
 * kept as handles, so one destroyed between two events simply stops receiving them.
 */
#include "engine/input.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

namespace quorin {
namespace {

using Callback = void (PointerHandler::*)(const PointerEvent&);

// Works on a snapshot of the components, so a handler may add or destroy some; one that has become
// inactive by its turn is passed over.
void Send(Node* node, Callback callback, const PointerEvent& event) {
  if (!node) return;
  for (Component* const component : node->components()) {
    auto* const handler = dynamic_cast<PointerHandler*>(component);
    if (handler && component->IsActive()) (handler->*callback)(event);
  }
}

bool IsTouch(PointerButton button) { return button == PointerButton::kTouch; }

}  // namespace

bool Input::WentDown(Key key) const { return std::ranges::find(keys_, key) != keys_.end(); }

void Input::Press(Vec2 position, PointerButton button) {
  reports_.push_back({Kind::kPress, {position, button}});
}

void Input::Release(Vec2 position, PointerButton button) {
  reports_.push_back({Kind::kRelease, {position, button}});
}

void Input::MoveMouse(Vec2 position) { reports_.push_back({Kind::kMove, {position}}); }

void Input::MoveTouch(Vec2 position) {
  reports_.push_back({Kind::kMove, {position, PointerButton::kTouch}});
}

void Input::MouseLeft() { reports_.push_back({Kind::kLeave, {}}); }

void Input::Scroll(Vec2 position, Vec2 delta) {
  reports_.push_back({Kind::kScroll, {.position = position, .scroll_delta = delta}});
}

void Input::Deliver(const Raycaster& raycaster) {
  keys_ = std::exchange(pending_keys_, {});
  // The queue is emptied before the handlers run, so a report made by one of them waits for the
  // next frame.
  for (const Report& report : std::exchange(reports_, {})) Apply(report, raycaster);
  DeliverDrag();
  DeliverHover(raycaster);
}

void Input::Apply(const Report& report, const Raycaster& raycaster) {
  const PointerEvent& event = report.event;
  // A finger does not hover: a touch clears the cursor just as a leaving mouse does, and
  // DeliverHover then sends the exit.
  const bool hovers = report.kind != Kind::kLeave && !IsTouch(event.button);
  cursor_ = hovers ? std::optional(event.position) : std::nullopt;

  switch (report.kind) {
    case Kind::kPress:
      if (hold_) break;
      hold_ = Hold{raycaster.NodeAt(event.position), event.button, event.position, event.position};
      Send(hold_->target.get(), &PointerHandler::OnPointerDown, event);
      break;
    case Kind::kMove:
      // A mouse move does not drag what a finger holds, nor the other way round.
      if (!hold_ || IsTouch(hold_->button) != IsTouch(event.button)) break;
      hold_->moved |= hold_->position != event.position;
      hold_->position = event.position;
      break;
    case Kind::kRelease:
      if (!hold_ || hold_->button != event.button) break;
      Send(hold_->target.get(), &PointerHandler::OnPointerUp, event);
      // The handle is read again here, as OnPointerUp may have destroyed the target.
      if (hold_->dragging) Send(hold_->target.get(), &PointerHandler::OnDragEnd, event);
      hold_.reset();
      break;
    case Kind::kScroll:
      Send(raycaster.NodeAt(event.position), &PointerHandler::OnScroll, event);
      break;
    case Kind::kLeave: break;
  }
}

void Input::DeliverDrag() {
  // Several moves in one frame give a single OnDrag, at the last position.
  if (!hold_ || !std::exchange(hold_->moved, false)) return;
  const PointerEvent event{hold_->position, hold_->button};
  if (!hold_->dragging) {
    // With a threshold of 10 and a density of 2, the pointer must be 20 real pixels from where it
    // went down. Once dragging, it may come back closer without ending the drag.
    if (glm::distance(hold_->origin, hold_->position) < drag_threshold * pixel_density) return;
    hold_->dragging = true;
    Send(hold_->target.get(), &PointerHandler::OnDragBegin, event);
  }
  Send(hold_->target.get(), &PointerHandler::OnDrag, event);
}

// Asked every frame, as a button may appear or slide under a cursor that stands still.
void Input::DeliverHover(const Raycaster& raycaster) {
  Node* const under_cursor = cursor_ ? raycaster.NodeAt(*cursor_) : nullptr;
  if (under_cursor == hovered_.get()) return;
  const PointerEvent event{cursor_.value_or(Vec2(0))};
  // hovered_ already holds the new node while the exit is sent, so if that handler destroys it,
  // the enter goes to nobody.
  Send(std::exchange(hovered_, under_cursor).get(), &PointerHandler::OnPointerExit, event);
  Send(hovered_.get(), &PointerHandler::OnPointerEnter, event);
}

}  // namespace quorin
