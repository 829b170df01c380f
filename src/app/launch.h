#pragma once

#include <functional>

#include "app/options.h"
#include "engine/engine.h"

namespace quorin {

/// The `main` of a program that runs the game. It answers `--help`, `--version` and a bad command
/// line itself, else calls `run`, and returns the exit status. A `PlatformError` ends in one line.
int Launch(std::string_view program, int argc, char** argv,
           const std::function<void(const Options&)>& run);

/// Starts the game on a new engine. The first scene opens with the next frame.
void StartGame(Engine& engine, const Options& options);

}  // namespace quorin
