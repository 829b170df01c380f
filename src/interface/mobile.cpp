#include "interface/mobile.h"

#include "interface/button_shaper.h"

namespace quorin {

void ButtonMobile::OnFirstFrame() {
  if (auto* const button = node().Get<ButtonShaper>()) button->SetDiameter(diameterOnMobiles);
}

void DisableOnMobile::OnFirstFrame() {
  if (AppliesHere(platform_)) node().set_active(false);
}

}  // namespace quorin
