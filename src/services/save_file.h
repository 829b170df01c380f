#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace quorin {

/// A file of the player's that is never overwritten unseen. A write replaces only content that this
/// object has understood or written itself. Anything else (a damaged file, one that could not be
/// read, one that a second copy of the game has written since) is kept as `<name>.bad`, or
/// as `<name>.bad.1` and so on if that is taken.
class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

  /// None if there is no file. Throws `std::system_error` if there is one that cannot be read.
  std::optional<std::string> Read() const;

  /// Declares that `content` was read and understood, so that it may be replaced.
  void Accept(std::string content) { accepted_ = std::move(content); }

  /// On failure the earlier file stays as it was.
  [[nodiscard]] std::error_code Write(std::string content);

 private:
  bool MayBeReplaced() const;

  std::filesystem::path path_;
  std::optional<std::string> accepted_;
};

}  // namespace quorin
