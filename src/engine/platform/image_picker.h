#pragma once

#include <filesystem>
#include <optional>

namespace quorin {

/// Lets the player choose one picture while the frames go on.
class ImagePicker {
 public:
  struct Answer {
    /// None when the pick was cancelled, or there is no way to ask.
    std::optional<std::filesystem::path> file;
  };

  virtual ~ImagePicker() = default;

  /// Starts a pick, looking first into `folder` if that exists. Every pick gets an answer.
  virtual void Open(const std::filesystem::path& folder) = 0;

  /// The open pick's answer, once there is one. Never blocks.
  virtual std::optional<Answer> Poll() = 0;
};

}  // namespace quorin
