#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/component.h"
#include "imaging/image.h"

namespace quorin {

class ImagePicker;

/// The player's pictures. Answers arrive in a later frame, and only if the component that asked is
/// still there.
class Gallery {
 public:
  /// A desktop asks for no permission, so a request is refused only while a pick is open.
  enum class Permission { kDenied, kGranted };

  using Saved = std::function<void(bool success, const std::filesystem::path& path)>;
  using Picked = std::function<void(const std::optional<std::filesystem::path>& path)>;

  Gallery(ImagePicker& picker, std::filesystem::path pictures)
      : picker_(picker), pictures_(std::move(pictures)) {}

  bool IsBusy() const { return static_cast<bool>(picked_); }

  /// Writes a PNG into the album's folder. A name that is taken gets a number: "Card (2).png".
  Permission Save(const Image& image, std::string_view album, std::string_view file_name,
                  Component& asker, Saved saved);

  Permission Pick(Component& asker, Picked picked);

  /// For the engine: hands over the open pick's answer, if it has come.
  void Poll();

 private:
  ImagePicker& picker_;
  std::filesystem::path pictures_;
  Handle<Component> picking_for_;
  Picked picked_;
};

std::string_view ToString(Gallery::Permission permission);

}  // namespace quorin
