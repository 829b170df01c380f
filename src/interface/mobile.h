#pragma once

#include "engine/component.h"

namespace quorin {

/// The devices to which a piece of layout applies.
enum class Devices { none, all, standalone, mobiles };

/// The game has one layout, made for fingers, and uses it everywhere.
constexpr bool AppliesHere(Devices devices) {
  return devices == Devices::all || devices == Devices::mobiles;
}

/// A round button that a finger finds easily is this wide.
inline constexpr float kButtonDiameter = 1.06f;

/// Gives the button on its node a finger's size.
class ButtonMobile : public Component {
 public:
  using Component::Component;

  float diameterOnMobiles = kButtonDiameter;

 private:
  void OnFirstFrame() override;
};

/// Hides its node in the layout for fingers.
class DisableOnMobile : public Component {
 public:
  using Platform = Devices;
  using Component::Component;

  Platform platform = Platform::mobiles;

 private:
  void OnFirstFrame() override;
};

}  // namespace quorin
