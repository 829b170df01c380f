#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "model/level.h"

/// The level code: a puzzle as the short text that a card's QR code carries.
namespace quorin::BinaryLevel {

/// The code of the puzzle whose target is `started_map`, all hidden and unturned, after each card
/// has made its moves. The format has room for 63 cards, each an element of a figure.
Bytes encode(const Map& started_map, const StepsById& transformations, const ColorScheme& scheme);

/// The same, as Base64 text.
std::string encode64(const Map& started_map, const StepsById& transformations,
                     const ColorScheme& scheme);

/// The level in `text`, which may come from anyone. Why Base64 text gives none is logged.
std::optional<Level> decode(std::string_view text);

}  // namespace quorin::BinaryLevel
