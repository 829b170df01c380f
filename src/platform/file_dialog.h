#pragma once

#include <memory>

#include "engine/platform/image_picker.h"
#include "platform/child_process.h"

namespace quorin {

/// The desktop's file dialog: zenity, else kdialog. One that is still open closes with the game.
class FileDialog : public ImagePicker {
 public:
  void Open(const std::filesystem::path& folder) override;
  std::optional<Answer> Poll() override;

 private:
  std::unique_ptr<ChildProcess> dialog_;
};

}  // namespace quorin
