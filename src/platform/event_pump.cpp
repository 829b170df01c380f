/*
 * Drains SDL's event queue and turns each event it knows into a call on the engine or its input.
 * Mouse positions arrive in window units and finger positions as fractions of the window; both are
 * passed on in pixels. The last position of each is kept, because scrolling and forced releases
 * are reported there.
 */
#include "platform/event_pump.h"

#include <SDL.h>

namespace quorin {
namespace {

/// As everywhere on the desktop.
constexpr float kLinesPerNotch = 3;

std::optional<Key> ToKey(const SDL_KeyboardEvent& event) {
  // A held key sends repeats, and only the first press counts.
  if (event.repeat) return std::nullopt;
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::kBack;
    case SDLK_g: return Key::kG;
    case SDLK_r: return Key::kR;
    default: return std::nullopt;
  }
}

std::optional<PointerButton> ToButton(const SDL_MouseButtonEvent& event) {
  if (event.button == SDL_BUTTON_LEFT) return PointerButton::kPrimary;
  if (event.button == SDL_BUTTON_RIGHT) return PointerButton::kSecondary;
  return std::nullopt;
}

}  // namespace

void EventPump::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Read on every call, whether or not an event came, so a change of size or density needs no case
  // in `Handle`.
  input_.pixel_density = window_.pixel_density();
  engine_.Resize(window_.pixel_size());
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: engine_.Quit(); break;
    case SDL_KEYDOWN:
      if (const auto key = ToKey(event.key)) input_.KeyDown(*key);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
    case SDL_MOUSEWHEEL:
      input_.Scroll(mouse_, Vec2(event.wheel.preciseX, event.wheel.preciseY) * kLinesPerNotch);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input_.MouseLeft();
      break;
  }
}

void EventPump::HandleMouse(const SDL_Event& event) {
  const auto locate = [&](const auto& report) {
    // SDL echoes every touch as a mouse.
    if (report.which == SDL_TOUCH_MOUSEID) return false;
    mouse_ = Vec2(report.x, report.y) * window_.pixel_density();
    return true;
  };
  if (event.type == SDL_MOUSEMOTION) {
    if (locate(event.motion)) input_.MoveMouse(mouse_);
    return;
  }
  const std::optional<PointerButton> button = ToButton(event.button);
  // The button is checked first, so an unsupported one does not even move `mouse_`.
  if (!button || !locate(event.button)) return;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    input_.Press(mouse_, *button);
  } else {
    input_.Release(mouse_, *button);
  }
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
  // A new finger is refused while one is tracked, and motion or lifting counts only for the
  // tracked one. With none tracked the comparison is unequal for every id, so those events are
  // dropped too.
  if (event.type == SDL_FINGERDOWN ? finger_.has_value() : finger_ != event.fingerId) return;
  const PixelSize size = window_.pixel_size();
  // Fractions become pixels: 0.25 across a window 800 pixels wide is 200.
  touch_ = {event.x * size.width, event.y * size.height};
  if (event.type == SDL_FINGERDOWN) {
    finger_ = event.fingerId;
    input_.Press(touch_, PointerButton::kTouch);
  } else if (event.type == SDL_FINGERMOTION) {
    input_.MoveTouch(touch_);
  } else {
    finger_.reset();
    input_.Release(touch_, PointerButton::kTouch);
  }
}

// The real release may go to another window. The input ignores the buttons that were not held.
void EventPump::ReleaseAll() {
  input_.Release(mouse_, PointerButton::kPrimary);
  input_.Release(mouse_, PointerButton::kSecondary);
  input_.Release(touch_, PointerButton::kTouch);
  // The finger may still be down; forgetting it drops its later motion and lets the next touch
  // start afresh.
  finger_.reset();
}

}  // namespace quorin
