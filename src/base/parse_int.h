#pragma once

#include <optional>
#include <string_view>

namespace quorin {

/// A decimal number that may carry a sign and have white space around it. None for any other text.
std::optional<int> ParseInt(std::string_view text);

}  // namespace quorin
