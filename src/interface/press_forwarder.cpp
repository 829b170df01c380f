/*
 * Hands a surface's presses on to one button at a time. Down remembers the button it pressed, and
 * Up or Cancel then goes to that one, wherever the pointer is by now.
 */
#include "interface/press_forwarder.h"

#include <utility>

namespace quorin {

std::vector<ButtonEvent*> PressForwarder::Candidates(const Node& surface, const Node* page) {
  std::vector<ButtonEvent*> buttons;
  // Looks at direct children only, so buttons deeper inside other pages are left out.
  for (const Node* const child : surface.children()) {
    if (auto* const button = child->Get<ButtonEvent>()) buttons.push_back(button);
  }
  if (page) {
    for (ButtonEvent* const button : page->FindAll<ButtonEvent>()) buttons.push_back(button);
  }
  return buttons;
}

void PressForwarder::Down(const std::vector<ButtonEvent*>& candidates,
                          const PointerEvent& pointer) {
  for (ButtonEvent* const button : candidates) {
    if (!button->IsActive() || !button->Contains(pointer)) continue;
    redirect_button_ = button;
    return button->OnPointerDown(pointer);
  }
}

void PressForwarder::Up(const PointerEvent& pointer) {
  // The handle is emptied before the call, so a listener that comes back here finds no press to
  // end twice.
  if (const auto button = std::exchange(redirect_button_, {})) button->OnPointerUp(pointer);
}

void PressForwarder::Cancel() {
  if (const auto button = std::exchange(redirect_button_, {})) button->CancelPress();
}

}  // namespace quorin
