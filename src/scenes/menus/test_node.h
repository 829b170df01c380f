#pragma once

#include <functional>

#include "catalogue/map_name.h"
#include "engine/scene.h"

namespace quorin {

/// Plays the stored solution of every level of the game, one a frame, and logs each level that it
/// does not solve. The last line is "completed!".
class TestNode : public Component {
 public:
  using LevelSource = std::function<Level(const MapName&)>;

  explicit TestNode(Node& node, LevelSource levels = &MapName::level)
      : Component(node), levels_(std::move(levels)) {}

 private:
  void OnFirstFrame() override { StartRoutine(CheckAll()); }

  Routine CheckAll();
  void Check(const MapName& address) const;

  LevelSource levels_;
};

/// For developers, who open it by name.
inline constexpr const char* kTestScene = "TestScene";
void BuildTestScene(Scene& scene);

}  // namespace quorin
