#include "scenes/play/card_saving.h"

#include "base/log.h"
#include "engine/engine.h"
#include "interface/text_notification_node.h"

namespace quorin {
namespace {

constexpr std::string_view kAlbum = "Quorin";
constexpr float kParkedToastHeight = 1.1f;

}  // namespace

void SaveCardToGallery(const Image& card, std::string_view file_name, TextNotificationNode& toast,
                       const ColorScheme& toast_scheme, float toast_height) {
  Gallery& gallery = Engine::Current().gallery();
  if (gallery.IsBusy()) return;
  const auto saved = [&toast, toast_scheme, toast_height](bool success, const auto& path) {
    Log("Media save result: {} {}", success ? "True" : "False", path.string());
    if (!success) return;
    toast.scheme = toast_scheme;
    toast.ShowOnce(kParkedToastHeight, toast_height);
  };
  Log("Permission result: {}", ToString(gallery.Save(card, kAlbum, file_name, toast, saved)));
}

}  // namespace quorin
