#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/gallery.h"
#include "engine/input.h"
#include "engine/platform/platform.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/scene_drawer.h"
#include "engine/stage.h"
#include "engine/string_tables.h"

namespace quorin {

/// One run of the application, from launch to quit. It owns everything that lasts that long, so
/// destroying it and making another is a real restart. There is one at a time.
class Engine {
 public:
  /// Starts on an empty, nameless scene.
  Engine(Platform platform, SceneTable scenes, PixelSize screen);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  // The loop.

  /// One frame: the scene asked for, input and late answers, first-frame callbacks, per-frame
  /// callbacks, routines, the first frames of what those created, late callbacks, destruction.
  void RunFrame(float elapsed_seconds);
  /// The picture of the scene as it stands. Valid until the next call.
  const DrawList& Draw() { return drawer_.Draw(*scene_); }
  void Resize(PixelSize screen);

  void Quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

  int target_frame_rate = 60;

  /// Seconds of play since launch, the same for a whole frame.
  double time() const { return time_; }
  /// The length of this frame: never 0, and at most 0.1 s however long the machine stalled.
  float delta_time() const { return delta_time_; }

  /// Calls `callback` early in the next frame, unless `owner` is destroyed by then.
  void Post(Component& owner, std::function<void()> callback);

  // Scenes.

  Scene& scene() { return *scene_; }
  /// Replaces the running scene when the next frame starts; the last request wins. A name that is
  /// not in the table is logged and ignored.
  void LoadScene(std::string_view name);
  void LoadScene(std::string name, SceneBuilder build);
  /// Nodes below this one survive scene loads.
  Node& lasting_root() { return stage_.lasting_root(); }

  /// The run's one `T`, default-constructed on first use: the home of what would otherwise be a
  /// static variable. It outlives every node.
  template <class T>
  T& Resident() {
    for (const auto& [type, value] : residents_) {
      if (type == typeid(T)) return *static_cast<T*>(value.get());
    }
    const auto value = std::make_shared<T>();
    residents_.emplace_back(typeid(T), value);
    return *value;
  }

  // Services.

  const Platform& platform() const { return platform_; }
  Input& input() { return input_; }
  Preferences& preferences() { return preferences_; }
  StringTables& string_tables() { return string_tables_; }
  Gallery& gallery() { return gallery_; }

 private:
  void SwitchScene(std::string name, const SceneBuilder& build);

  Platform platform_;
  SceneTable scenes_;
  PixelSize screen_;
  Input input_;
  Preferences preferences_;
  StringTables string_tables_;
  Gallery gallery_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> residents_;
  Stage stage_;
  SceneDrawer drawer_;
  std::optional<Scene> scene_;
  std::optional<std::pair<std::string, SceneBuilder>> next_scene_;
  std::vector<std::pair<Handle<Component>, std::function<void()>>> posted_;
  double time_ = 0;
  float delta_time_ = 1 / 60.0f;
  bool quitting_ = false;
};

}  // namespace quorin
