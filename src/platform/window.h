#pragma once

#include <memory>

#include "engine/camera.h"

namespace quorin {

/// The game's window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
 public:
  /// Samples to a pixel, on the screen and off it.
  static constexpr int kSamples = 4;

  /// Opens on the desktop. Throws a `PlatformError` without a display or without OpenGL ES 3.
  explicit Window(PixelSize size);
  /// Only the context: it needs no display and shows nothing.
  static Window Offscreen();
  ~Window();

  bool offscreen() const { return offscreen_; }
  bool IsMinimized() const;
  /// In real pixels.
  PixelSize pixel_size() const;
  /// Real pixels to one unit of the desktop's coordinates.
  float pixel_density() const;

  /// Shows what has been drawn.
  void Swap();

 private:
  struct Sdl;

  Window(PixelSize size, bool offscreen);

  bool offscreen_;
  std::unique_ptr<Sdl> sdl_;
};

}  // namespace quorin
