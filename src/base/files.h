#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quorin {

/// The whole file. On failure `error` is set and the result is empty.
std::string ReadFile(const std::filesystem::path& path, std::error_code& error);

/// Puts `bytes` at `path`, creating its folders. The bytes go to a temporary file that is synced
/// and then renamed into place, so whatever happens `path` holds the old content or all of the new.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path,
                                          std::string_view bytes);

}  // namespace quorin
