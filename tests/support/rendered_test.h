#pragma once

#include <optional>

#include "platform/offscreen_graphics.h"
#include "support/engine_test.h"

namespace quorin {

/// A base, so that the graphics outlive the engine.
class WithGraphics {
 protected:
  /// Started on first use.
  OffscreenGraphics& graphics() { return graphics_ ? *graphics_ : graphics_.emplace(); }

 private:
  std::optional<OffscreenGraphics> graphics_;
};

/// An engine on the real renderer and text shaper. Its suite links `quorin_platform`.
class RenderedTest : protected WithGraphics, public EngineTest {
 protected:
  using EngineTest::EngineTest;

  Renderer& renderer() override { return blind ? EngineTest::renderer() : graphics().renderer; }
  TextShaper& text_shaper() override {
    return blind ? EngineTest::text_shaper() : graphics().text_shaper;
  }

  /// Does without them after all, from the next start on.
  bool blind = false;
};

}  // namespace quorin
