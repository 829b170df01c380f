/*
 * Draws the faces of a cell in the level list and acts on its taps. A face is drawn by clearing
 * the node's children and adding new ones, so the number, the picture and the padlock replace one
 * another. The list must set the cell's fields and diameter before it asks for a face. The level
 * itself is loaded only when a picture needs it, and is then kept until the cell is reused.
 */
#include "scenes/menus/map_cell.h"

#include "base/log.h"
#include "drawing/shape_extension.h"
#include "geometry/simplification.h"
#include "interface/animations.h"
#include "model/card_form.h"
#include "outlines/number_plate.h"
#include "outlines/signs.h"
#include "services/my_settings.h"
#include "services/new_model.h"
#include "services/records.h"
#include "services/scenes.h"
#include "services/sfx.h"

namespace quorin {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr int kFaceOrder = 0;
constexpr int kDigitsOrder = 1;
/// A quarter of a pixel on a 4K screen. Most of the font's points would never be seen at this size,
/// and tessellating them would stall a page that is coming into view.
constexpr double kDigitsTolerance = Level::standardSize / 1200;

// The padlock is cut a hundred times too large. Both measures are in diameters of the cell.
constexpr float kLockMagnification = 100;
constexpr float kLockSize = 0.95f;
constexpr float kLockLineWidth = 0.007f;

}  // namespace

void MapCell::PrepareForReuse() {
  ListCell::PrepareForReuse();
  // The kept level belongs to the old `mapName`; left in place, it would give the next occupant
  // the wrong picture or scale.
  level_.reset();
}

void MapCell::Normal() {
  node().scale = Vec3(1);
  ListCell::Normal();
}

void MapCell::Highlighted() {
  node().scale = {kPressedScale, kPressedScale, 1};
  ListCell::Highlighted();
}

void MapCell::TapFx() { Sfx::Play(IsUnlocked() ? SFX::buttonTap : SFX::locked); }

void MapCell::SetupButtonEvent() {
  // `levelId` is read at the time of the tap, so a reused cell opens the level it shows now.
  button().tapAction.SetListener([this] { Tap(); });
}

void MapCell::Tap() {
  if (!IsUnlocked()) return;
  // Levels count from 1, and the first is reached through the scene that introduces its chapter.
  if (levelId.n < 2) return Scenes::LoadChapterInter(levelId.chapter);
  Scenes::LoadGame(NewModel(levelId));
}

bool MapCell::hasRecord() const { return Records::Instance()->IsSolved(mapName); }

void MapCell::renderIcon() {
  // Drawn even for a solved level, as it is the face from which the turn starts.
  setNumberTexture();
  if (hasRecord() || MySettings::godMod()) {
    StartRoutine(TurnOver(node(), [this] { setFrontTexture(); }));
  }
}

void MapCell::setNumberTexture() {
  // A number needs only the chapter's form, so a page comes into view without building a level.
  const auto [face, digits] =
      CardFormExtension::NumberPath(levelId.chapter.form(), levelId.n, Level::standardSize);
  const float scale = InnerDiameter() / Level::standardSize;
  node().DestroyChildren();
  ShapeExtension::AddPolygones(node(), face, scheme.outlineColor, kFaceOrder, scale);
  ShapeExtension::AddPolygones(node(), Pathes::Simplified(digits, kDigitsTolerance),
                               scheme.backgroundColor, kDigitsOrder, scale);
  AddRim();
}

void MapCell::setFrontTexture() {
  node().DestroyChildren();
  // The level's cards are combined into a picture only if no ready triangles exist for it.
  if (!AddCentroidPreview()) AddRegularPreview();
  AddRim();
}

void MapCell::ShowLock(const Chapter& chapter) {
  const float d = kLockMagnification * diameter();
  const PathSet patch = GetLockPatch(kLockSize * d, chapter);
  constexpr float kScale = 1 / kLockMagnification;
  node().DestroyChildren();
  ShapeExtension::AddPolygones(node(), patch, scheme.outlineColor, kFaceOrder, kScale);
  ShapeExtension::AddPolylines(node(), patch, scheme.outlineColor, kLockLineWidth * d, kFaceOrder,
                               kScale);
}

// Exclusive-or makes the emblem a cut-out: inside the padlock's body one card leaves a hole, and
// where two overlap it is filled again. A chapter without keys gets the plain padlock.
PathSet MapCell::GetLockPatch(float d, const Chapter& chapter) {
  PathSet patch = Pathes::Lock(d, {0, 0});
  for (const Chapter& key : chapter.keysToUnlock()) {
    for (const Card& card : key.Asterism(d / 2).cards) {
      patch = Clipping::Xor(patch, card.shape.path, Clipping::kFine);
    }
  }
  return patch;
}

// The reference holds only until `PrepareForReuse`.
const Level& MapCell::GetLevel() {
  if (!level_) level_ = mapName.level();
  return *level_;
}

bool MapCell::IsUnlocked() const { return Records::Instance()->IsUnlocked(levelId.chapter); }

float MapCell::InnerDiameter() const {
  constexpr float kHairline = 0.001f;
  const auto rim = CardFormExtension::TwoLines(levelId.chapter.form(), diameter(), kHairline);
  // Takes off the rim's two lines and the gap between them on both sides. The extra half gap keeps
  // the face from touching the inner line.
  return diameter() - 2 * (rim.outer + 1.5f * rim.gap + rim.inner);
}

bool MapCell::AddCentroidPreview() {
  std::optional<PathSet> triangles = mapName.CentroidXor();
  if (!triangles) return false;
  ShapeExtension::AddPolygonTriangles(node(), *std::move(triangles), scheme.outlineColor,
                                      kFaceOrder, PictureScale());
  return true;
}

void MapCell::AddRegularPreview() {
  Log("addRegularPreview{}", mapName.name);
  ShapeExtension::AddPolygones(node(), GetLevel().map.XORPath(), scheme.outlineColor, kFaceOrder,
                               PictureScale());
}

// Comes last in both faces, since each begins by removing all children, the rim included.
void MapCell::AddRim() {
  ShapeExtension::AddPolyMap(node(), borderMap, scheme.outlineColor, kFaceOrder);
}

}  // namespace quorin
