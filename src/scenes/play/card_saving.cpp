/*
 * Passes a card image to the platform's gallery with a callback that logs the outcome before
 * reporting it, and starts the toast that tells the player.
 */
#include "scenes/play/card_saving.h"

#include <utility>

#include "base/log.h"
#include "engine/engine.h"
#include "interface/text_notification_node.h"

namespace quorin {
namespace {

constexpr std::string_view kAlbum = "Quorin";
constexpr float kParkedToastHeight = 1.1f;

}  // namespace

void SaveCardToAlbum(const Image& card, std::string_view file_name, Component& asker,
                     std::function<void(bool success)> saved) {
  Gallery& gallery = Engine::Current().gallery();
  // A dropped request never calls `saved`, so a caller must not wait for an answer to each call.
  if (gallery.IsBusy()) return;
  const auto report = [saved = std::move(saved)](bool success, const auto& path) {
    Log("Media save result: {} {}", success ? "True" : "False", path.string());
    saved(success);
  };
  Log("Permission result: {}", ToString(gallery.Save(card, kAlbum, file_name, asker, report)));
}

void ShowSavedToast(TextNotificationNode& toast, const ColorScheme& scheme, float height) {
  toast.scheme = scheme;
  toast.ShowOnce(kParkedToastHeight, height);
}

}  // namespace quorin
