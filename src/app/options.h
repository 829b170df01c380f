#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene.h"
#include "services/scenes.h"

namespace quorin {

/// What the command line asks for.
struct Options {
  bool help = false;
  bool version = false;
  PixelSize size{1280, 720};
  std::string scene = Scenes::IntroKey;
  bool developer = false;
};

/// Whether a screen can have that size.
bool IsScreenSize(PixelSize size);

/// None, with the reason logged, for an unknown option or scene or a malformed size.
std::optional<Options> ParseOptions(std::span<const std::string_view> arguments,
                                    const SceneTable& scenes);

std::string Usage(std::string_view program, const SceneTable& scenes);

}  // namespace quorin
