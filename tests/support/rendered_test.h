#pragma once

#include "platform/offscreen_graphics.h"
#include "support/engine_test.h"

namespace quorin {

/// A base, so that the graphics are made before the engine and outlive it.
struct WithGraphics {
  OffscreenGraphics graphics;
};

/// An engine on the real renderer and text shaper. Its suite links `quorin_platform`.
class RenderedTest : protected WithGraphics, public EngineTest {
 protected:
  using EngineTest::EngineTest;

  Renderer& renderer() override { return graphics.renderer; }
  TextShaper& text_shaper() override { return graphics.text_shaper; }
};

}  // namespace quorin
