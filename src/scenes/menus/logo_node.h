#pragma once

#include "engine/scene.h"
#include "geometry/path.h"

namespace quorin {

/// A picture for promotion: a random octagram level and, receding behind it, each of its pieces in
/// a frame of its own. The R key deals another.
class LogoNode : public Component {
 public:
  using Component::Component;

  std::vector<int> zPositions{0, 10, 24, 48, 64, 96};
  Color bgColor = kWhite;
  Color outlineColor = kBlack;
  float renderDiameter = 7;
  float borderDiameter = 7.45f;
  /// Of the frames.
  float thickness = 0.15f;

  void Show();
  /// The depth of a layer: 0 before the first, -1 past the last.
  int GetZ(int index) const;

 private:
  void OnCreate() override { Show(); }
  void OnFrame(float) override;

  void AddDepthLine(Vec2 corner, int last_layer);
  Node& AddTile(int i, const PathSet& tilePath, float tileScale, const Contour& borderPath);
};

/// For developers, who open it by name.
inline constexpr const char* kLogoScene = "LogoScene";
void BuildLogoScene(Scene& scene);

}  // namespace quorin
