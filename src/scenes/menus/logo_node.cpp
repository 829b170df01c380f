/*
 * Builds an exploded view of a random level: the finished picture in front, then a framed tile for
 * each visible card at growing depth, joined by lines from the tips of the frame. `Show` does the
 * whole build and first removes the previous one, so it serves both creation and the R key.
 */
#include "scenes/menus/logo_node.h"

#include "catalogue/level_identifier.h"
#include "drawing/shape_extension.h"
#include "engine/engine.h"
#include "interface/random.h"
#include "interface/scene_kit.h"
#include "model/card_form.h"

namespace quorin {
namespace {

constexpr int kPieceOrder = 0;
constexpr int kFrameOrder = 1;

/// Any but the chapter's last.
Map RandomTarget() {
  const std::vector<MapName>& levels = Chapter::octagram8.mapNames();
  return levels[Random::Below(static_cast<int>(levels.size()) - 1)].level().map;
}

}  // namespace

void LogoNode::Show() {
  camera().background = bgColor;
  node().DestroyChildren();

  const Map target = RandomTarget();
  // Brings a level of any diameter to 7 units, which leaves 0.225 between the picture and its
  // frame of 7.45.
  const float scale = renderDiameter / target.diameter;
  const Contour border =
      Pathes::ToVector2(CardFormExtension::Path(target.form(), borderDiameter).front());

  // Counts only visible cards. It ends as the index of the rearmost tile, which is why the lines
  // are added last: with three visible cards they run from z = 0 to 48.
  int layer = 0;
  AddTile(layer, target.XORPath(), scale, border);
  for (const Card& card : target.cards) {
    if (card.visible) AddTile(++layer, card.shape.path, scale, border);
  }
  // Every other corner of the star is a tip.
  for (std::size_t i = 0; i < border.size(); i += 2) AddDepthLine(border[i], layer);
}

int LogoNode::GetZ(int index) const {
  if (index < 0) return 0;
  return index < std::ssize(zPositions) ? zPositions[index] : -1;
}

void LogoNode::OnFrame(float) {
  if (engine().input().WentDown(Key::kR)) Show();
}

void LogoNode::AddDepthLine(Vec2 corner, int last_layer) {
  Line& line = node().AddChild("Line_" + Identifier::New().ToString()).Add<Line>();
  line.SetEnds(Vec3(corner, GetZ(0)), Vec3(corner, GetZ(last_layer)));
  line.set_thickness(0.33f * thickness);
  line.color = outlineColor;
}

Node& LogoNode::AddTile(int i, const PathSet& tilePath, float tileScale,
                        const Contour& borderPath) {
  Node& tile = node().AddChild("Card " + std::to_string(i));
  tile.position.z = static_cast<float>(GetZ(i));
  ShapeExtension::AddPolyline(tile, borderPath, outlineColor, thickness, kFrameOrder)
      .set_joins(Joins::kRound);
  ShapeExtension::AddPolygones(tile, tilePath, outlineColor, kPieceOrder, tileScale);
  return tile;
}

void BuildLogoScene(Scene& scene) {
  StartScene(scene);
  // From above and aside, far enough for the layers to stand clear of each other.
  Camera& camera = scene.camera();
  camera.field_of_view = 20;
  camera.node().position = {36, 13, -40};
  // The turn of -31 degrees meets the axis of the layers near z = 20, as 36 / tan 31 is about 60
  // and the camera stands at -40. It thus aims a little behind the front picture.
  camera.node().rotation = {11, -31, 0};
  scene.Add("LogoNode").Add<LogoNode>();
}

}  // namespace quorin
