#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quorin {

/// Enough for any of the game's small JSON and SVG files, and little enough to hold in memory.
inline constexpr std::uint64_t kMaxSmallFileBytes = 4 << 20;

/// The whole file, if it is a regular file of at most `max_bytes`. Anything else (a folder, a pipe,
/// a device, a larger file) is refused without waiting or reading, as an error that says so. On
/// failure `error` is set and the result is empty.
std::string ReadFile(const std::filesystem::path& path, std::error_code& error,
                     std::uint64_t max_bytes);

/// While it lives, other copies of the game that ask for the same folder wait. They take turns at
/// reading, merging and replacing its files. A copy that does not let go within a second is no
/// longer waited for; nor is a folder that cannot be made.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

/// Puts `bytes` at `path`, creating its folders. The bytes go to a temporary file that is synced
/// and then renamed into place, so whatever happens `path` holds the old content or all of the new.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path,
                                          std::string_view bytes);

}  // namespace quorin
