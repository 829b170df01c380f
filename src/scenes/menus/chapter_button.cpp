/*
 * Draws a round chapter button and picks its look from the records. On the first frame the front
 * is drawn; an unlocked chapter then starts bobbing, while a locked one turns over and is redrawn
 * with its lock. Both faces are children of the node and are replaced whole, whereas the ring is a
 * component on the node itself and outlives a redraw.
 */
#include "scenes/menus/chapter_button.h"

#include "geometry/path_transforms.h"
#include "interface/animations.h"
#include "interface/ringing_shape.h"
#include "model/card_form.h"
#include "scenes/common/menu_scheme.h"
#include "scenes/menus/medal.h"
#include "services/records.h"

namespace quorin {
namespace {

constexpr int kDiscOrder = 8;
constexpr int kRingOrder = 10;
constexpr float kPressedScale = 0.93f;
constexpr float kLongestRest = 2;

}  // namespace

ChapterButton::ChapterButton(Node& node, Chapter chapter, float diameter)
    : Component(node),
      chapter_(std::move(chapter)),
      collider_(node.Add<CircleCollider>()),
      button_event_(node.Add<ButtonEvent>()) {
  set_diameter(diameter);
  button_event_.downAction.AddListener([&node] { node.scale = Vec3(kPressedScale); });
  button_event_.upAction.AddListener([&node] { node.scale = Vec3(1); });
}

void ChapterButton::set_diameter(float diameter) {
  // The collider's radius is the only store of the diameter, so the size has to change through
  // here to keep the node and the touch area in step.
  collider_.radius = diameter / 2;
  node().set_size(Vec2(diameter));
}

bool ChapterButton::IsUnlocked() const { return Records::Instance()->IsUnlocked(chapter_); }

ColorScheme ChapterButton::GetFrontScheme() const {
  return MySettings::SightSchemeOr(chapter_.scheme());
}

ColorScheme ChapterButton::GetBackScheme() { return MenuScheme(); }

void ChapterButton::OnFirstFrame() {
  ShowFront();
  if (IsUnlocked()) return StartIdle();
  StartRoutine(TurnOver(node(), [this] { ShowBack(); }));
}

void ChapterButton::ShowFront() {
  node().DestroyChildren();
  // A locked chapter's front already wears the colours of the back, so only the drawing on the
  // disc changes when it turns over.
  const Medal medal{node(), diameter(), IsUnlocked() ? GetFrontScheme() : GetBackScheme(),
                    kDiscOrder};
  medal.DrawDisc();
  medal.DrawChapter(chapter_);
  if (IsUnlocked() && chapter_ != Chapter::editor && Records::Instance()->Solves(chapter_) == 0) {
    AddRing(Medal::Circle(diameter()), medal.scheme).ringsCount = 1;
  }
}

void ChapterButton::ShowBack() {
  node().DestroyChildren();
  const Medal medal{node(), diameter(), GetBackScheme(), kDiscOrder};
  medal.DrawDisc();
  medal.DrawLock(chapter_);
}

void ChapterButton::StartIdle() {
  StartBobbing(node().Require<SKActionBehaviour>(), "idle", kLongestRest);
}

void ChapterButton::SelectedChanged() {
  // The ring's presence is the state, so a repeated call changes nothing. A ring put there by
  // `ShowFront` also counts: selecting adds no second one, and deselecting removes it.
  RingingShape* const ring = node().Get<RingingShape>();
  if (selected && !ring) {
    const PathSet form = CardFormExtension::Path(chapter_.form(), Medal::kIconSize * diameter());
    AddRing(Pathes::ToVector2(form.front()), chapter_.scheme());
  } else if (!selected && ring) {
    ring->Destroy();
  }
}

RingingShape& ChapterButton::AddRing(Contour path, const ColorScheme& scheme) {
  auto& ring = node().Add<RingingShape>();
  ring.order = kRingOrder;
  ring.thickness /= 2;
  ring.scheme = scheme;
  ring.SetPath(std::move(path));
  return ring;
}

}  // namespace quorin
