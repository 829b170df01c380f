#pragma once

#include <cstdint>
#include <optional>

#include "engine/engine.h"
#include "platform/window.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace quorin {

/// Tells the engine what has happened to the window: input, a new size, the request to close.
class EventPump {
 public:
  EventPump(const Window& window, Engine& engine)
      : window_(window), engine_(engine), input_(engine.input()) {}

  /// Passes on everything since the last call. Never blocks.
  void Pump();

 private:
  void Handle(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void ReleaseAll();

  const Window& window_;
  Engine& engine_;
  Input& input_;
  Vec2 mouse_{0};
  Vec2 touch_{0};
  /// The first finger down is the pointer; the others are ignored until it lifts.
  std::optional<std::int64_t> finger_;
};

}  // namespace quorin
