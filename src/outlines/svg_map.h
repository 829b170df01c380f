#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/map.h"

namespace quorin::SvgMap {

/// The text of the game's name logo; set at start-up.
inline std::optional<std::string> quorinNameSvg;

/// Reads a line drawing: one unfilled card for each path whose stroke width is a plain number. None
/// if there is no such path; throws `std::runtime_error` for a document that is malformed or lacks
/// an attribute.
std::optional<CardSheet> LoadSvg(std::string_view rawSvgText);

}  // namespace quorin::SvgMap
