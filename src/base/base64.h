#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace quorin::Base64Helper {

/// Standard Base64, padded, on one line.
std::string Encode(ByteView bytes);

/// None unless `text` is exactly what `Encode` gives for some bytes.
std::optional<Bytes> TryParse(std::string_view text);

}  // namespace quorin::Base64Helper
