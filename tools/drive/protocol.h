#pragma once

#include <string>

#include "drive/driver.h"

namespace quorin {

/// Carries out one command and answers with one line of JSON, `{"scene": "TreeScene", "quit":
/// false}` or `{"error": "..."}`. A malformed command does nothing.
///
///     wait SECONDS       runs frames without drawing them
///     run SECONDS        runs frames and draws each one to the end
///     down X Y [right]   this input, then one frame; positions are pixels from the top left
///     move X Y
///     up X Y
///     wheel X Y DY
///     back
///     size W H           resizes the screen
///     pick FILE          the next image picker answers with this file
///     shot FILE          writes the picture as a PNG
///     state              adds "nodes": every active node in tree order as {"name", "x", "y"},
///                        with "icon" on a round button and "text" on a text
std::string Execute(Driver& driver, const std::string& command);

}  // namespace quorin
