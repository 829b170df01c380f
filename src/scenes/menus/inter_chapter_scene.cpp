#include "scenes/menus/inter_chapter_scene.h"

#include <fmt/core.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <ranges>

#include "drawing/shape_extension.h"
#include "engine/engine.h"
#include "interface/scene_kit.h"
#include "model/card_form.h"
#include "scenes/common/board_size.h"
#include "services/my_settings.h"
#include "services/scenes.h"

namespace quorin {
namespace {

constexpr int kMaskOrder = 0;
constexpr int kTileOrder = 1;

/// There is a tile for every picture's width of the screen. As tiles stand further apart than that,
/// the wall reaches beyond every edge.
constexpr float kPictureSize = 2;
constexpr float kTilePitch = 2.6f;
constexpr float kBorderSize = 2.2f;
constexpr float kBorderWidth = 0.1f;

constexpr float kMaskSize = 8;
constexpr float kVanished = 0.000001f;
constexpr float kSettleTime = 0.08f;

struct Picture {
  PathSet outline;
  Card::Form form;
  double rotation_step;
};

void DrawTile(Node& tile, const Picture& picture, int steps, Color color) {
  const auto turn = AffineTransform::Rotation(picture.rotation_step * steps);
  ShapeExtension::AddPolygones(tile, Pathes::TransformedBy(picture.outline, turn), color,
                               kTileOrder, kPictureSize / Level::standardSize);
  ShapeExtension::AddPolylines(tile, CardFormExtension::Path(picture.form, kBorderSize), color,
                               kBorderWidth, kTileOrder);
}

int TilesAlong(float length) { return static_cast<int>(std::nearbyint(length / kPictureSize)); }

}  // namespace

InterChapterScene::InterChapterScene(Node& node)
    : Component(node),
      chapter_(Scenes::chapter()),
      scheme_(MySettings::SightSchemeOr(chapter_.scheme())),
      container_(engine().scene().Add("Box")),
      mask_(engine().scene().Add("MaskBG")) {
  camera().background = scheme_.outlineColor;
}

void InterChapterScene::OnFirstFrame() {
  ShapeExtension::AddPolygones(mask_, CardFormExtension::Path(chapter_.form(), kMaskSize),
                               scheme_.backgroundColor, kMaskOrder);
  RunMask();
}

void InterChapterScene::OnFrame(float delta_time) {
  if (screen_.Changed()) AddTiles();
  elapsed_ += delta_time;
  for (Node* const tile : container_.children()) {
    tile->rotation.z = -glm::degrees(elapsed_ / waitSeconds);
  }
}

void InterChapterScene::AddTiles() {
  const Vec2 visible = camera().VisibleSize();
  const int columns = TilesAlong(visible.x);
  const int rows = TilesAlong(visible.y);

  // Clipped once each, however often they repeat, and only as many as there is room for.
  std::vector<Picture> pictures;
  for (const MapName& address : chapter_.mapNames() | std::views::take(columns * rows)) {
    const Map map = address.level().map;
    pictures.push_back({map.XORPath(), map.form(), map.cards.front().rotationStep()});
  }

  container_.DestroyChildren();
  if (pictures.empty()) return;
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const Vec2 place(c + 0.5f * (r % 2) - columns / 2.0f, r + 0.5f - rows / 2.0f);
      Node& tile = container_.AddChild(fmt::format("Tile-{}-{}", c, r), place * kTilePitch);
      DrawTile(tile, pictures[(c + columns * r) % pictures.size()], c + r, scheme_.outlineColor);
    }
  }
}

void InterChapterScene::RunMask() {
  // Measured in every frame, so that the mask still covers a window that has been enlarged.
  const auto shrink = [this](float alpha) {
    const float cover = NodeHelpers::GetScaleToBackground(camera(), kMaskSize, chapter_.form());
    mask_.scale = Vec3(std::lerp(cover, kVanished, alpha));
  };
  const float third = 0.33f * waitSeconds;
  mask_.Add<SKActionBehaviour>().Run(SKAction::Sequence({
      SKAction::Animate(third, [shrink](float) { shrink(0); }),
      SKAction::Animate(third, shrink),
      SKAction::Run([this] { container_.set_active(false); }),
      SKAction::ScaleTo(1, third),
      // The play scene opens on this very shape, but at the size of its board.
      SKAction::ScaleTo(kBoardDiameter / kMaskSize, kSettleTime),
      SKAction::Run([this] { Scenes::LoadGame(chapter_, /*inTutorialCanClose=*/true); }),
  }));
}

void BuildInterChapterScene(Scene& scene) {
  StartScene(scene);
  scene.Add("InterChapterScene").Add<InterChapterScene>();
}

}  // namespace quorin
