/*
 * Writes pictures to disk at once and lets the player pick one through a picker that is polled. A
 * save posts its result to the engine for the next frame; a pick waits in picked_, which also
 * marks the gallery as busy, until Poll finds an answer.
 */
#include "engine/gallery.h"

#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/platform/image_picker.h"
#include "imaging/image_files.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

fs::path FreeName(const fs::path& wanted) {
  fs::path path = wanted;
  std::error_code unreadable;
  // Each number goes on the wanted name, not on the last try: Card.png, Card (2).png, Card
  // (3).png. A dangling symbolic link counts as taken.
  for (int number = 2; fs::exists(fs::symlink_status(path, unreadable)); ++number) {
    path.replace_filename(
        fmt::format("{} ({}){}", wanted.stem().string(), number, wanted.extension().string()));
  }
  return path;
}

}  // namespace

Gallery::Permission Gallery::Save(const Image& image, std::string_view album,
                                  std::string_view file_name, Component& asker, Saved saved) {
  if (IsBusy()) return Permission::kDenied;
  const fs::path path = FreeName(pictures_ / album / file_name);
  const std::error_code error = WritePng(path, image);
  if (error) Log("Gallery: cannot write {}: {}", path.string(), error.message());
  // A failed write still returns kGranted; the failure reaches the asker as false.
  Engine::Current().Post(asker, [saved = std::move(saved), error, path] { saved(!error, path); });
  return Permission::kGranted;
}

Gallery::Permission Gallery::Pick(Component& asker, Picked picked) {
  if (IsBusy()) return Permission::kDenied;
  picking_for_ = &asker;
  picked_ = std::move(picked);
  picker_.Open(pictures_);
  return Permission::kGranted;
}

void Gallery::Poll() {
  if (!IsBusy()) return;
  const std::optional<ImagePicker::Answer> answer = picker_.Poll();
  if (!answer) return;
  // Emptied before the call, so the callback may start another pick, and also when the asker is
  // gone, so the gallery is free again.
  const Picked picked = std::exchange(picked_, nullptr);
  if (picking_for_) picked(answer->file);
}

std::string_view ToString(Gallery::Permission permission) {
  return permission == Gallery::Permission::kGranted ? "Granted" : "Denied";
}

}  // namespace quorin
