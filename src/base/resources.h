#pragma once

#include <filesystem>
#include <string_view>

namespace quorin {

/// Where the packaged file `name` lies, e.g. "locales/en.json". The assets are found from the
/// program's own place, so a built game and an installed one look them up alike.
std::filesystem::path ResourcePath(std::string_view name);

}  // namespace quorin
