#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quorin {

/// A file of the player's that another copy of the game may write too, and that is never
/// overwritten unseen. A write makes its content out of what is on the disk at that moment, while
/// the other copies wait. A file that cannot be read or understood is kept as `<name>.bad`, or as
/// `<name>.bad.1` and so on if that is taken.
class SaveFile {
 public:
  /// The content to write, made out of the content on the disk, or out of nothing when there is
  /// no file or it has been set aside. None when the content on the disk is not understood; for
  /// nothing, never none.
  using Merge = std::function<std::optional<std::string>(std::optional<std::string_view> present)>;

  explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

  /// None if there is no file. Throws `std::system_error` if there is one that cannot be read.
  std::optional<std::string> Read() const;

  /// Puts what `merge` makes in place. On failure the earlier file stays as it was.
  [[nodiscard]] std::error_code Write(const Merge& merge);

 private:
  std::filesystem::path path_;
};

}  // namespace quorin
