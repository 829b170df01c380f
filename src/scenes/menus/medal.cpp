/*
 * Builds a badge in layers: the disc at the medal's own order, the rim and the icon or padlock one
 * above, the emblem or keyhole two above. Shapes are sized as shares of the diameter, while line
 * widths are fixed. The draw methods add shapes and remove nothing, so a caller can combine them,
 * but a repeated call draws twice.
 */
#include "scenes/menus/medal.h"

#include "drawing/shape_extension.h"
#include "geometry/polygons.h"
#include "model/card_form.h"
#include "outlines/icons.h"
#include "outlines/primitives.h"
#include "outlines/signs.h"

namespace quorin {
namespace {

constexpr int kCircleSides = 32;
/// Emblems are built at this size and scaled down.
constexpr float kEmblemSize = 100;

// In diameters of the disc.
constexpr float kLockSize = 0.42f;
// Comes to 0.0546 diameters: on a disc of 2 the padlock sits about 0.11 below the centre.
constexpr float kLockDrop = 0.13f * kLockSize;
constexpr float kKeyholeSize = 0.15f;
constexpr float kEditorKeyholeSize = 1.6f * kKeyholeSize;

// At 0.77 the keyhole is nearer to the outline's colour, which fills the padlock, than to the
// background's.
constexpr float kKeyholeBlend = 0.77f;
constexpr float kLockThickness = 0.01f;

PathSet IconOf(const Chapter& chapter, float size) {
  if (chapter == Chapter::editor) return Pathes::editorForm(size);
  return IsHeart(chapter) ? Pathes::Heart(size) : CardFormExtension::Path(chapter.form(), size);
}

PathSet KeyholeOf(const Chapter& chapter, float diameter) {
  if (chapter != Chapter::editor) {
    return CardFormExtension::Path(chapter.form(), kKeyholeSize * diameter);
  }
  // The emblem is built 100 large and then shrunk: a diameter of 2 gives a factor of 0.24 * 2 /
  // 100 = 0.0048.
  return Pathes::ScaledPaths(chapter.AsterismXorPath(kEmblemSize),
                             kEditorKeyholeSize * diameter / kEmblemSize);
}

}  // namespace

bool IsHeart(const Chapter& chapter) {
  return chapter == Chapter::heartHex || chapter == Chapter::heartOcta;
}

Contour Medal::Circle(float diameter) {
  return Pathes::ToVector2(Pathes::Polygon(kCircleSides, diameter / 2.0, {}, 90.0));
}

void Medal::DrawDisc() const {
  const Contour rim = Circle(diameter);
  ShapeExtension::AddFastPolygone(node, rim, scheme.backgroundColor, sorting_order);
  ShapeExtension::AddPolyline(node, rim, scheme.outlineColor, kRimThickness, sorting_order + 1);
}

void Medal::DrawIcon(const PathSet& icon) const {
  ShapeExtension::AddPolygones(node, icon, scheme.outlineColor, sorting_order + 1);
}

void Medal::DrawChapter(const Chapter& chapter) const {
  const float size = kIconSize * diameter;
  DrawIcon(IconOf(chapter, size));
  // Painted in the background's colour over the icon, so that it looks cut out. A diameter of 2
  // gives a size of 1.2 and a scale of 0.006.
  ShapeExtension::AddPolyMap(node, chapter.AsterismXor(kEmblemSize), scheme.backgroundColor,
                             sorting_order + 2, size / 2 / kEmblemSize);
}

void Medal::DrawLock(const Chapter& chapter) const {
  Node& lock = node.AddChild("Lock", {0, -kLockDrop * diameter});
  const auto draw = [&](const PathSet& path, Color fill, int fill_order) {
    ShapeExtension::AddPolygones(lock, path, fill, fill_order);
    ShapeExtension::AddPolylines(lock, path, scheme.outlineColor, kLockThickness,
                                 sorting_order + 1);
  };
  draw(Pathes::Lock(kLockSize * diameter, {}), scheme.outlineColor, sorting_order + 1);
  draw(KeyholeOf(chapter, diameter),
       Lerp(scheme.backgroundColor, scheme.outlineColor, kKeyholeBlend), sorting_order + 2);
}

}  // namespace quorin
