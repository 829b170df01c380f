#pragma once

#include "drive/stand_ins.h"
#include "engine/engine.h"

namespace quorin {

/// Runs the engine on a clock of its own, 60 frames a second as fast as they compute, with a
/// scripted pointer. Positions are pixels from the top left.
class Driver {
 public:
  static constexpr float kFrameTime = 1 / 60.0f;
  static constexpr PixelSize kFirstSize{1280, 720};

  static long FramesIn(float seconds);

  Driver(Renderer& renderer, TextShaper& text_shaper, UserFolders folders, SceneTable scenes,
         PixelSize size = kFirstSize);

  RecordedAudio audio;
  ScriptedPicker picker;
  RecordedDevice device;
  Engine engine;

  /// One frame without a picture. Once the game has quit, nothing happens any more.
  void Frame();
  /// Frames without pictures.
  void Wait(float seconds);
  /// Frames, each drawn to the end.
  void Run(float seconds);

  // Each of these is that input, then one frame.

  void Down(Vec2 position, PointerButton button = PointerButton::kPrimary);
  void Move(Vec2 position);
  void Up(Vec2 position);
  void Wheel(Vec2 position, float lines);
  void Back();
  void Resize(PixelSize size);

  /// The picture as it stands.
  Image Shot();

  /// Where the node's origin is on the screen.
  Vec2 ScreenPosition(const Node& node);

 private:
  PointerButton held_ = PointerButton::kPrimary;
  bool is_held_ = false;
};

}  // namespace quorin
