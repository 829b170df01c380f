/*
 * Steps the engine by a fixed time and turns scripted input into engine events. Each input runs
 * one frame at once, so its effect shows when the call returns. `Down` notes the button that
 * `Move` and `Up` then go by.
 */
#include "drive/driver.h"

#include <cmath>

#include "engine/platform/renderer.h"

namespace quorin {

// Rounds to the nearest whole frame: 0.5 s gives 30 frames, 0.01 s gives one and 0.008 s none.
long Driver::FramesIn(float seconds) { return std::lround(seconds / kFrameTime); }

Driver::Driver(Renderer& renderer, TextShaper& text_shaper, UserFolders folders, SceneTable scenes,
               PixelSize size)
    : engine({renderer, text_shaper, audio, picker, device, std::move(folders)}, std::move(scenes),
             size) {}

void Driver::Frame() {
  if (!engine.quitting()) engine.RunFrame(kFrameTime);
}

void Driver::Wait(float seconds) {
  for (long left = FramesIn(seconds); left > 0; --left) Frame();
}

void Driver::Run(float seconds) {
  for (long left = FramesIn(seconds); left > 0; --left) {
    Frame();
    engine.platform().renderer.Present(engine.Draw());
  }
}

void Driver::Down(Vec2 position, PointerButton button) {
  // A second press before the release does not replace the held button, so `Up` releases the
  // first.
  if (!std::exchange(is_held_, true)) held_ = button;
  engine.input().Press(position, button);
  Frame();
}

void Driver::Move(Vec2 position) {
  // A finger moves only while it is down; every other movement is the mouse's.
  if (is_held_ && held_ == PointerButton::kTouch) {
    engine.input().MoveTouch(position);
  } else {
    engine.input().MoveMouse(position);
  }
  Frame();
}

void Driver::Up(Vec2 position) {
  is_held_ = false;
  engine.input().Release(position, held_);
  Frame();
}

void Driver::Wheel(Vec2 position, float lines) {
  engine.input().Scroll(position, {0, lines});
  Frame();
}

void Driver::Back() {
  engine.input().KeyDown(Key::kBack);
  Frame();
}

void Driver::Resize(PixelSize size) {
  engine.Resize(size);
  Frame();
}

Image Driver::Shot() { return engine.platform().renderer.Capture(engine.Draw()); }

Vec2 Driver::ScreenPosition(const Node& node) {
  return engine.scene().camera().WorldToScreen(node.world_position());
}

}  // namespace quorin
