/*
 * Keeps a button's picture in step with its state. Pointer events and a new size only set
 * `needUpdate`, and `OnLateFrame` then redraws once, however many changes the frame brought. The
 * collider's radius is the one record of the size, from which `Redraw` works out the diameter. A
 * new scheme usually repaints the existing shapes in place.
 */
#include "interface/button_shaper.h"

#include <algorithm>
#include <utility>

#include "engine/drawable.h"
#include "interface/button_face.h"
#include "interface/inset_position.h"
#include "services/sfx_sounds.h"

namespace quorin {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kHoverScale = 1.03f;

/// Five percent more, and silence after the loudest.
float NextVolume(float volume) {
  // 0.5 gives 0.55. 0.95 gives 100 percent, which is capped at 0.99 so that the label keeps two
  // digits, and 0.99 gives 104 and so silence.
  const int percent = static_cast<int>(volume * 100) + 5;
  return percent > 100 ? 0 : std::min(percent / 100.0f, 0.99f);
}

/// What a tap on a button of that shape does by itself.
void WorkSwitch(ShapeName shape) {
  using enum ShapeName;
  if (shape == music) Sfx::set_MusicEnabled(!Sfx::MusicEnabled());
  if (shape == sound) Sfx::set_EffectsEnabled(!Sfx::EffectsEnabled());
  // Played after the switch, so that the sound meets the new setting.
  if (shape == music || shape == sound) Sfx::Play(SFX::buttonTap);

  SfxSounds& sounds = *Sfx::sfxSounds();
  if (shape == debugfx) sounds.set_effects_volume(NextVolume(sounds.effects_volume()));
  if (shape == debugmusic) sounds.set_music_volume(NextVolume(sounds.music_volume()));
}

}  // namespace

ButtonShaper::ButtonShaper(Node& node, ShapeName shape)
    : Component(node), buttonShape(shape), collider_(node.Require<CircleCollider>()) {}

void ButtonShaper::setScheme(const ColorScheme& scheme) {
  scheme_ = scheme;
  if (buttonShape == ShapeName::schemeSwitcher) {
    // Its map is built from the whole scheme, so one ink for all shapes would not do and it is
    // drawn anew.
    needUpdate = true;
  } else if (face_) {
    const Color ink = GetColor(highlighted_);
    for (Drawable* const shape : face_->FindAll<Drawable>()) {
      shape->color = shape->node().tag == ButtonFace::kCarvedTag ? scheme_.backgroundColor : ink;
    }
  }
}

Color ButtonShaper::GetColor(bool pressed) const {
  const auto* const events = node().Get<ButtonEvent>();
  // Disabled wins over pressed: the colour is then halfway between background and outline in
  // either state. A node without a `ButtonEvent` counts as enabled.
  if (events && !events->enabled())
    return Lerp(scheme_.backgroundColor, scheme_.outlineColor, 0.5f);
  return pressed ? scheme_.highlightedOutlineColor : scheme_.outlineColor;
}

void ButtonShaper::SetDiameter(float d) {
  collider_.radius = d / 2;
  node().set_size(Vec2(d));
  // Comes after the new size has been set, so that the layout can use it.
  if (auto* const pin = node().Get<InsetPosition>()) pin->Layout();
  Normal();
}

void ButtonShaper::OnFirstFrame() {
  auto* const events = node().Get<ButtonEvent>();
  // Events are bound only here, so a `ButtonEvent` that is added after the first frame does not
  // drive the picture.
  if (!events) return;
  events->upAction.AddListener([this] { Normal(); });
  events->downAction.AddListener([this] { Highlighted(); });
  events->enterAction.AddListener([this] { PointerEnter(); });
  events->exitAction.AddListener([this] { PointerExit(); });
  // The release before the tap has already asked for the redraw that shows the new setting.
  events->tapAction.AddListener([this] { WorkSwitch(buttonShape); });
}

void ButtonShaper::OnLateFrame() {
  if (std::exchange(needUpdate, false)) Redraw();
}

void ButtonShaper::SetState(bool& state, bool value) {
  state = value;
  // Set even when the value stays the same, since a redraw may also be needed for a setting or a
  // size that changed.
  needUpdate = true;
}

void ButtonShaper::Redraw() {
  if (!face_) face_ = &node().AddChild("Face");
  face_->DestroyChildren();
  // Pressed wins over hovered. With a radius of 0.5 the picture is 0.95 wide when pressed and 1.03
  // under the cursor, while the collider keeps its size.
  const float scale = highlighted_ ? kPressedScale : hovered_ ? kHoverScale : 1;
  ButtonFace{*face_, 2 * r() * scale, sortingOrder, scheme_, highlighted_, GetColor(highlighted_)}
      .Draw(buttonShape);
}

}  // namespace quorin
