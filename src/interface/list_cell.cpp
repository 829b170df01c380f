/*
 * Builds a round cell with a button whose press and release drive its colours and sound, and
 * clears it for reuse. The listeners call virtual methods, so a subclass changes the feedback by
 * overriding them.
 */
#include "interface/list_cell.h"

#include "engine/drawable.h"
#include "services/sfx.h"

namespace quorin {
namespace {

constexpr Vec2 kParkingPlace{-20, -20};

}  // namespace

ListCell::ListCell(Node& node)
    : Component(node),
      collider_(node.Add<CircleCollider>(0.5f, Depth::kCovered)),
      button_(node.Add<ButtonEvent>()) {
  node.name = "Cell_" + id.ToString();
  SetDiameter(1);
  // Bound once: RemoveFromParent clears the tap listeners but leaves these two, so a reused cell
  // keeps its feedback.
  button_.upAction.AddListener([this] { Normal(); });
  button_.downAction.AddListener([this] {
    Highlighted();
    TapFx();
  });
}

void ListCell::SetDiameter(float d) {
  // Collider and node size change together, or the touch area would no longer match the cell.
  collider_.radius = d / 2;
  node().set_size(Vec2(d));
}

void ListCell::PrepareForReuse() {
  button_.CancelPress();
  StopAllRoutines();
  node().rotation = Vec3(0);
  set_position(kParkingPlace);
  node().DestroyChildren();
}

void ListCell::RemoveFromParent() {
  node().Detach();
  button_.tapAction.RemoveAllListeners();
}

void ListCell::TapFx() { Sfx::Play(SFX::buttonTap); }

void ListCell::Recolor(Color color) {
  for (Drawable* const shape : node().FindAll<Drawable>()) {
    if (shape->color != scheme.backgroundColor) shape->color = color;
  }
}

}  // namespace quorin
