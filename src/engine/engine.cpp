/*
 * Drives the application one frame at a time over a stage of nodes that it owns. A scene to load
 * or a callback to post is parked in next_scene_ or posted_ and taken up when the next RunFrame
 * starts. The scene switch comes before input and the parked callbacks, so these meet the new
 * scene.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "base/log.h"
#include "base/resources.h"

namespace quorin {
namespace {

constexpr float kShortestFrame = 0.001f;
constexpr float kLongestFrame = 0.1f;

Engine* current = nullptr;

PixelSize AtLeastOnePixel(PixelSize size) {
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

}  // namespace

Engine::Engine(Platform platform, SceneTable scenes, PixelSize screen)
    : platform_(std::move(platform)),
      scenes_(std::move(scenes)),
      screen_(AtLeastOnePixel(screen)),
      preferences_(platform_.folders.config / "preferences.json"),
      string_tables_(ResourcePath("locales")),
      gallery_(platform_.image_picker, platform_.folders.pictures) {
  assert(!current && "one engine at a time");
  current = this;
  // From here on scene_ holds a value, which RunFrame, Resize and Draw rely on.
  SwitchScene("", [](Scene&) {});
}

Engine::~Engine() {
  quitting_ = true;
  stage_.Close();
  // Dropped uncalled while the residents that a capture may refer to still exist.
  posted_.clear();
  // Latest first: a resident may rely on those it asked for when it was made.
  while (!residents_.empty()) residents_.pop_back();
  current = nullptr;
}

Engine& Engine::Current() {
  assert(current);
  return *current;
}

void Engine::RunFrame(float elapsed_seconds) {
  // A stall of 2 s counts as 0.1 s, so time_ then falls behind the wall clock.
  delta_time_ = std::clamp(elapsed_seconds, kShortestFrame, kLongestFrame);
  time_ += delta_time_;
  stage_.BeginFrame();

  // Taken out first, so a callback posted during this frame waits for the next. Owners are tested
  // after the switch, which skips those that went with the old scene.
  const auto posted = std::exchange(posted_, {});
  if (const auto next = std::exchange(next_scene_, std::nullopt)) {
    SwitchScene(next->first, next->second);
    // No pointer may reach a scene that has not laid itself out.
    stage_.RunFirstFrames();
  }
  input_.Deliver(scene_->raycaster());
  gallery_.Poll();
  preferences_.Poll();
  for (const auto& [owner, callback] : posted) {
    if (owner) callback();
  }

  stage_.RunFirstFrames();
  stage_.RunFrames(delta_time_);
  stage_.RunRoutines(delta_time_);
  stage_.RunFirstFrames();
  stage_.RunLateFrames();
  stage_.Sweep();
}

void Engine::Resize(PixelSize screen) {
  screen_ = AtLeastOnePixel(screen);
  scene_->camera().set_pixel_size(screen_);
}

void Engine::Post(Component& owner, std::function<void()> callback) {
  posted_.emplace_back(&owner, std::move(callback));
}

void Engine::LoadScene(std::string_view name) {
  const auto entry = scenes_.find(name);
  if (entry == scenes_.end()) return Log("Engine: there is no scene {}", name);
  LoadScene(entry->first, entry->second);
}

void Engine::LoadScene(std::string name, SceneBuilder build) {
  next_scene_.emplace(std::move(name), std::move(build));
}

void Engine::SwitchScene(std::string name, const SceneBuilder& build) {
  stage_.scene_root().DestroyChildren();
  stage_.Sweep();
  input_.drag_threshold = Input::kDefaultDragThreshold;
  // The old nodes are destroyed before emplace replaces their Scene with the new one in the same
  // place.
  stage_.Build([&] { build(scene_.emplace(std::move(name), stage_.scene_root(), screen_)); });
}

}  // namespace quorin
